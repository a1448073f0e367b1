/*
 * Turns a line of note words into timed notes. ParseNotes keeps a running position counted in
 * steps, strips the suffixes from each word and gives the remaining names to ParsePitch. Steps
 * become seconds only when a note is stored. Errors are thrown as std::runtime_error, so a caller
 * gets the complete list or nothing.
 */
#include "Notation.h"

#include <fmt/core.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace tavinore::synth {
namespace {

/// Removes `mark` and what follows it from the word, and returns the latter.
std::optional<std::string> TakeSuffix(std::string& word, char mark) {
  const size_t position = word.find(mark);
  if (position == std::string::npos) return std::nullopt;
  std::string suffix = word.substr(position + 1);
  word.resize(position);
  return suffix;
}

double ParsePitch(const std::string& name) {
  // The index in this string is the semitone above C, with blanks where the black keys lie: E is
  // 4, F is 5. A4 thus becomes 12 * (4 + 1) + 9 = 69.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t semitone = name.size() < 2 ? std::string_view::npos : kScale.find(name[0]);
  if (semitone == std::string_view::npos) throw std::runtime_error(fmt::format("'{}' is not a note", name));
  const int accidental = static_cast<int>(name[1] == '#') - static_cast<int>(name[1] == 'b');
  const double octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
  return 12 * (octave + 1) + static_cast<double>(semitone) + accidental;
}

}  // namespace

double ParseNumber(const std::string& text) {
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // For empty text strtod also stops at the terminator, so that case needs its own test.
  if (text.empty() || *end != '\0') throw std::runtime_error(fmt::format("'{}' is not a number", text));
  return number;
}

std::vector<Note> ParseNotes(const std::string& text, double step) {
  std::vector<Note> notes;
  std::istringstream words(text);
  double position = 0;
  double barLength = 0;
  int bars = 0;
  for (std::string word; words >> word;) {
    if (word == "|") {
      if (++bars == 1) barLength = position;
      // The tolerance absorbs the rounding of fractional steps. Steps after the last bar line are
      // not checked.
      if (std::abs(position - bars * barLength) > 1e-6) {
        throw std::runtime_error(fmt::format("bar {} is not {} steps long", bars, barLength));
      }
      continue;
    }
    const double gain = ParseNumber(TakeSuffix(word, '@').value_or("1"));
    const double steps = ParseNumber(TakeSuffix(word, ':').value_or("1"));
    // A rest yields no names and so no notes, but its steps still move the position on.
    std::istringstream chord(word == "." ? "" : word);
    for (std::string name; std::getline(chord, name, '+');) {
      const std::optional<std::string> target = TakeSuffix(name, '>');
      const double pitch = ParsePitch(name);
      notes.push_back({.start = position * step,
                       .length = steps * step,
                       .pitch = pitch,
                       .glide = target ? ParsePitch(*target) - pitch : 0,
                       .gain = gain});
    }
    position += steps;
  }
  return notes;
}

}  // namespace tavinore::synth
