#pragma once

#include <functional>

#include "platform/task/Task.h"

namespace tavinore {

// The local SDKs never answer from inside the request, so the game meets the same order of events as with a
// remote service.
inline Task<> Later(Seconds delay, std::function<void()> answer) {
  co_await Delay(delay);
  answer();
}

inline constexpr Seconds kNextFrame = 1ms;

}  // namespace tavinore
