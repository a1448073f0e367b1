#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tavinore {

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A program's options. Each call takes one out, and throws a UsageError if it is malformed; of an option
// given twice, the last holds.
class CommandLine {
 public:
  CommandLine(int argc, const char* const* argv);

  bool TakeFlag(std::string_view name);
  // "--name VALUE" or "--name=VALUE".
  std::optional<std::string> TakeText(std::string_view name);
  std::optional<std::int64_t> TakeInteger(std::string_view name);
  // "WIDTHxHEIGHT", in pixels.
  std::optional<Vec2> TakeSize(std::string_view name);
  // Throws for whatever nobody has taken.
  void Finish() const;

 private:
  std::vector<std::string> _arguments;
  std::vector<bool> _taken;
};

}  // namespace tavinore
