#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace tavinore {

// The words of a command, taken from the left. One that is missing or malformed throws.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : _rest(line) {}

  std::string_view Word();
  std::string_view OptionalWord();  // Empty at the end of the line.
  int Count();                      // Not negative.
  double Number();
  Vec2 Point();
  // Which of these the next word is.
  int Choice(std::initializer_list<std::string_view> choices);
  // The rest of the line, spaces and all.
  std::string_view Rest();
  // Throws if words are left.
  void Finish();

 private:
  std::string_view _rest;
};

}  // namespace tavinore
