#pragma once

#include <chrono>
#include <cstdint>

namespace tavinore {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

// The one source of time. Game time advances with the frames and stands still under a full-screen ad; the
// wall clock is the device's, until a script takes it over.
namespace Clock {

double GameTime();  // In seconds since the start.
std::int64_t FrameCount();
// True from the first frame at or after that game time. Rounding never makes a whole number of frames one
// more.
bool Reached(double gameTime);
void AdvanceFrame(float seconds);

std::int64_t WallMilliseconds();  // Since 1970-01-01 00:00 UTC.
// From now on the wall clock moves only through AdvanceWall.
void SetWall(double unixSeconds);
void AdvanceWall(double seconds);

}  // namespace Clock
}  // namespace tavinore
