#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/SystemScreen.h"

namespace tavinore {

// What the game has asked of the main loop, for the loop to act on.
struct HostState {
  std::function<void(float)> frameCallback;
  int targetFrameRate = 60;
  bool multiTouch = false;
  bool backPressed = false;
  bool quitting = false;
  std::optional<std::string> failure;
  std::vector<std::string> waitingNotices;
  std::optional<std::filesystem::path> damagedSave;
  std::vector<std::unique_ptr<SystemScreen>> systemScreens;  // With those dismissed in this frame.
};

}  // namespace tavinore
