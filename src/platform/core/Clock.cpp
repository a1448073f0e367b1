/*
 * Keeps game time and a frame count that move together in AdvanceFrame, and a wall clock that
 * reads the system until SetWall stores a time of its own. All of it sits in one global State, so
 * DestroyGlobals resets it.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <optional>

#include "platform/core/Global.h"

namespace tavinore::Clock {
namespace {

// In seconds. A hundred frames of 0.01f add up to about 0.99999998, and Reached(1) must still hold
// on the last of them.
constexpr double kRoundingSlack = 1e-4;

struct State {
  double gameTime = 0;
  std::int64_t frameCount = 0;
  std::optional<double> scriptedWall;
};

}  // namespace

double GameTime() {
  return Global<State>().gameTime;
}
std::int64_t FrameCount() {
  return Global<State>().frameCount;
}
bool Reached(double gameTime) {
  return GameTime() + kRoundingSlack >= gameTime;
}

void AdvanceFrame(float seconds) {
  State& state = Global<State>();
  state.gameTime += seconds;
  ++state.frameCount;
}

std::int64_t WallMilliseconds() {
  if (const auto& wall = Global<State>().scriptedWall) return std::llround(*wall * 1000);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void SetWall(double unixSeconds) {
  Global<State>().scriptedWall = unixSeconds;
}

// Does nothing before SetWall, as the system's clock is not the game's to move.
void AdvanceWall(double seconds) {
  if (auto& wall = Global<State>().scriptedWall) *wall += seconds;
}

}  // namespace tavinore::Clock
