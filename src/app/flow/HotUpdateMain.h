#pragma once

namespace tavinore {

enum class PlayMode {
  EditorSimulate,  // Reads the built assets unbundled.
  Offline,         // Reads the package beside the executable.
};

struct LaunchOptions {
  PlayMode playMode = PlayMode::Offline;
  bool developer = false;
};

// The game's entry point: opens the package, starts the managers and shows the first screen.
namespace HotUpdateMain {

void Start(LaunchOptions options);
const LaunchOptions& Options();

}  // namespace HotUpdateMain
}  // namespace tavinore
