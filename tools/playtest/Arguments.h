#pragma once

#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/core/Math.h"

namespace tavinore {

// The words of a command, taken from the left. One that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : _rest(line) {}

  std::string_view Word();
  std::string_view OptionalWord();  // Empty at the end of the line.
  int Integer(int lowest = 0, int highest = std::numeric_limits<int>::max());
  double Number();
  Vec2 Point();
  // Which of these the next word is.
  int Choice(std::initializer_list<std::string_view> choices);
  // The rest of the line, spaces and all.
  std::string_view Rest() { return std::exchange(_rest, {}); }
  // The same without the spaces around it: a name that may have spaces inside.
  std::string_view Name();
  int WordsLeft() const;

 private:
  std::string_view _rest;
};

}  // namespace tavinore
