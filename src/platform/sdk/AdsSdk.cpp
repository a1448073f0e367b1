/*
 * Tells listeners how an ad ended: each outcome drops the other's notices and empties its own list
 * before calling, so no notice runs twice.
 */
#include "platform/sdk/AdsSdk.h"

#include <utility>

#include "platform/core/Log.h"

namespace tavinore {

void FullScreenAd::NotifyClosed() {
  _failed.clear();
  for (const auto& notice : std::exchange(_closed, {})) Log::Guarded("ad closed", notice);
}

void FullScreenAd::NotifyFailed(const std::string& message) {
  _closed.clear();
  for (const auto& notice : std::exchange(_failed, {})) Log::Guarded("ad failed", [&] { notice(message); });
}

}  // namespace tavinore
