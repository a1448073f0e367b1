/*
 * Keeps its notes in arrays of fixed size: text is cut to fit a line, new actions overwrite the
 * oldest, and the reports are put together only when asked for. A new case resets the description
 * and the actions, while the tally and the frame count run on.
 */
#include "endurance/Journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <span>

namespace tavinore::endurance {
namespace {

void Write(std::span<char> line, std::string_view text) {
  // The last byte is kept for the terminator, so a line of 240 holds at most 239 bytes of text.
  line[text.copy(line.data(), line.size() - 1)] = '\0';
}

}  // namespace

void Journal::BeginCase() {
  _description = {};
  _actionCount = 0;
  _firstFrame = _frames;
}

void Journal::Describe(std::string_view what) {
  Write(_description, what);
}

void Journal::Note(std::string_view action) {
  Write(_actions[_actionCount++ % _actions.size()], fmt::format("{:>7} {}", _frames - _firstFrame, action));
}

void Journal::Count(std::string_view what) {
  // Counters fill from the front and are not freed, so the first unused one proves that the name
  // is new. Once all 256 are taken, further names go uncounted.
  const auto counter = std::ranges::find_if(
      _counters, [what](const Counter& each) { return each.count == 0 || what == each.name.data(); });
  if (counter == _counters.end()) return;
  if (counter->count == 0) Write(counter->name, what);
  ++counter->count;
}

std::string Journal::LastActions() const {
  std::string text;
  // After 35 notes this runs from 5 to 34, which are slots 5 to 29 and then 0 to 4, oldest first.
  for (std::size_t i = _actionCount - std::min(_actionCount, _actions.size()); i < _actionCount; ++i) {
    text += fmt::format("{}\n", _actions[i % _actions.size()].data());
  }
  return text + fmt::format("{:>7} the end. {}\n", _frames - _firstFrame, _description.data());
}

std::string Journal::Tally() const {
  std::map<std::string_view, std::int64_t> sorted;
  for (const Counter& counter : _counters) {
    if (counter.count > 0) sorted[counter.name.data()] = counter.count;
  }
  std::string text;
  for (const auto& [name, count] : sorted) text += fmt::format("{:>9} {}\n", count, name);
  return text;
}

}  // namespace tavinore::endurance
