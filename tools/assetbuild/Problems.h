#pragma once

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <string>

namespace tavinore::assetbuild {

// A fault in a source. `where` is FILE or FILE:LINE.
class BuildError : public std::runtime_error {
 public:
  template <typename... Args>
  BuildError(const std::string& where, fmt::format_string<Args...> message, Args&&... args)
      : std::runtime_error(where + ": error: " + fmt::format(message, std::forward<Args>(args)...)) {}
};

// The faults found so far. One bad file does not stop the build: everything else is still written, and a
// fault in a much-included file is told once.
class Problems {
 public:
  void Add(const BuildError& error) { _messages.insert(error.what()); }

  // Runs `step`; a BuildError from it is noted and gives false.
  bool Attempt(const auto& step) {
    try {
      step();
      return true;
    } catch (const BuildError& error) {
      Add(error);
      return false;
    }
  }

  const std::set<std::string>& Messages() const { return _messages; }

 private:
  std::set<std::string> _messages;
};

}  // namespace tavinore::assetbuild
