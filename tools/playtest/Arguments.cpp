/*
 * Cuts a line into words by shrinking a view from the left, so the words stay valid only as long
 * as the line's characters do. OptionalWord does the cutting for the other readers, except Rest
 * and Name, which take all that is left.
 */
#include "playtest/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace tavinore {
namespace {

// Far beyond any date or point, and still safe to turn into milliseconds.
constexpr double kLargestNumber = 1e12;

// The whole word must be a number: "12x" stops at the x and throws. Both limits are allowed, and
// NaN fails the comparisons.
template <class T>
T Parse(std::string_view word, T lowest, T highest) {
  // from_chars accepts a minus sign but no plus.
  if (word.starts_with('+')) word.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error == std::errc() && end == word.data() + word.size() && value >= lowest && value <= highest)
    return value;
  throw std::runtime_error(fmt::format("'{}' is not a number that fits here", word));
}

}  // namespace

std::string_view Arguments::OptionalWord() {
  _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t"), _rest.size()));
  const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
  // Drops the separator as well; at the end of the line there is none, and min keeps the cut
  // within the view.
  _rest.remove_prefix(std::min(word.size() + 1, _rest.size()));
  return word;
}

std::string_view Arguments::Word() {
  const std::string_view word = OptionalWord();
  if (word.empty()) throw std::runtime_error("a word is missing");
  return word;
}

int Arguments::Integer(int lowest, int highest) {
  return Parse(Word(), lowest, highest);
}

double Arguments::Number() {
  return Parse(Word(), -kLargestNumber, kLargestNumber);
}

Vec2 Arguments::Point() {
  // Braces evaluate from left to right, so the first number is x.
  return {static_cast<float>(Number()), static_cast<float>(Number())};
}

int Arguments::Choice(std::initializer_list<std::string_view> choices) {
  const auto* found = std::ranges::find(choices, OptionalWord());
  if (found == choices.end())
    throw std::runtime_error(fmt::format("expected {}", fmt::join(choices, " or ")));
  return static_cast<int>(found - choices.begin());
}

std::string_view Arguments::Name() {
  std::string_view name = Rest();
  name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
  // For an empty name npos + 1 wraps to 0, which gives an empty view.
  return name.substr(0, name.find_last_not_of(" \t") + 1);
}

int Arguments::WordsLeft() const {
  int count = 0;
  // Counts on a copy, so the words are still there to be taken.
  for (Arguments rest = *this; !rest.OptionalWord().empty();) ++count;
  return count;
}

}  // namespace tavinore
