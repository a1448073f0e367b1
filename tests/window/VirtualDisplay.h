#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace tavinore {

// An X server of the test's own, without a window manager. Windows go by their ids, as xdotool prints them.
class VirtualDisplay {
 public:
  using Rgb = std::array<int, 3>;

  VirtualDisplay();

  // The command, made to use this display and no other.
  std::vector<std::string> Showing(std::vector<std::string> command) const;
  // Runs xdotool with these words, and gives the first line that it prints.
  std::optional<std::string> Xdotool(const std::string& words) const;
  // What a window manager sends when the close button is clicked. xdotool can only destroy a window.
  void AskToClose(const std::string& window) const;
  Rgb PixelAt(int x, int y) const;

 private:
  ChildProcess _server;
  std::string _name;
};

}  // namespace tavinore
