/*
 * Holds the program's arguments beside a parallel list of marks, one for each argument. Each Take
 * call scans them all and marks what it matches, and the number and size calls parse the text that
 * TakeText returns. Finish rejects the first argument left unmarked, so it belongs after the last
 * Take call.
 */
#include "platform/host/CommandLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace tavinore {
namespace {

constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check makes the number fill the whole text, so "12px" gives nothing. Neither does an
  // empty text, a leading plus sign or a value beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> ParseSide(std::string_view text) {
  const auto side = ParseInteger(text);
  if (!side || *side < kSmallestSide || *side > kLargestSide) return std::nullopt;
  return static_cast<float>(*side);
}

}  // namespace

// Skips the program's name. An argc of 0 gives an empty range.
CommandLine::CommandLine(int argc, const char* const* argv)
    : _arguments(argv + std::min(argc, 1), argv + argc), _taken(_arguments.size()) {}

bool CommandLine::TakeFlag(std::string_view name) {
  bool found = false;
  for (std::size_t i = 0; i < _arguments.size(); ++i) {
    if (_arguments[i] == name) _taken[i] = found = true;
  }
  return found;
}

std::optional<std::string> CommandLine::TakeText(std::string_view name) {
  const std::string joined = fmt::format("{}=", name);
  std::optional<std::string> value;
  for (std::size_t i = 0; i < _arguments.size(); ++i) {
    const bool isJoined = _arguments[i].starts_with(joined);
    if (!isJoined && _arguments[i] != name) continue;
    _taken[i] = true;
    value = isJoined ? _arguments[i].substr(joined.size()) : "";
    // A next argument that starts with two dashes counts as another option, so the value stays
    // empty and the call throws. A single dash passes, which lets "-5" be a value.
    if (!isJoined && i + 1 < _arguments.size() && !_arguments[i + 1].starts_with("--")) {
      value = _arguments[++i];
      _taken[i] = true;
    }
    if (value->empty()) throw UsageError(fmt::format("{} needs a value", name));
  }
  return value;
}

std::optional<std::int64_t> CommandLine::TakeInteger(std::string_view name) {
  const auto text = TakeText(name);
  if (!text) return std::nullopt;
  if (const auto value = ParseInteger(*text)) return value;
  throw UsageError(fmt::format("{} needs a whole number, not '{}'", name, *text));
}

std::optional<Vec2> CommandLine::TakeSize(std::string_view name) {
  const auto text = TakeText(name);
  if (!text) return std::nullopt;
  // Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
  // which fails to parse.
  if (const std::size_t cross = text->find('x'); cross != std::string::npos) {
    const auto width = ParseSide(text->substr(0, cross));
    const auto height = ParseSide(text->substr(cross + 1));
    if (width && height) return Vec2{*width, *height};
  }
  throw UsageError(fmt::format("{} needs WIDTHxHEIGHT, each from {} to {}, not '{}'", name, kSmallestSide,
                               kLargestSide, *text));
}

void CommandLine::Finish() const {
  for (std::size_t i = 0; i < _arguments.size(); ++i) {
    if (!_taken[i]) throw UsageError(fmt::format("unknown option '{}'", _arguments[i]));
  }
}

}  // namespace tavinore
