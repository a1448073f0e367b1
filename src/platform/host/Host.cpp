/*
 * The calls only read or write the shared HostState, so a request takes effect when the loop next
 * looks at it and not inside the call.
 */
#include "platform/host/Host.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/host/HostState.h"

namespace tavinore::Host {

void SetFrameCallback(std::function<void(float)> callback) {
  Global<HostState>().frameCallback = std::move(callback);
}

void SetTargetFrameRate(int framesPerSecond) {
  // The window's loop divides one second by this rate, so it must not be zero.
  Global<HostState>().targetFrameRate = std::max(framesPerSecond, 1);
}

void SetMultiTouchEnabled(bool enabled) {
  Global<HostState>().multiTouch = enabled;
}

bool BackPressed() {
  return Global<HostState>().backPressed;
}

void Quit() {
  Global<HostState>().quitting = true;
}

void Fail(std::string message) {
  // The first failure is the cause of any that follow.
  if (auto& failure = Global<HostState>().failure; !failure) failure = std::move(message);
  Quit();
}

void Notify(std::string message) {
  // The run takes these from the front and shows one at a time.
  Global<HostState>().waitingNotices.push_back(std::move(message));
}

std::optional<std::filesystem::path> DamagedSave() {
  return Global<HostState>().damagedSave;
}

}  // namespace tavinore::Host
