/*
 * Waits for an interstitial, then shows it and logs the events without waiting for it to close.
 * With no ad, nothing is logged.
 */
#include "services/ads/Interstitial.h"

#include "services/ads/VideoManager.h"
#include "services/online/PointManager.h"

namespace tavinore {

// The events are views, so their text must outlive the wait for the ad.
Task<> ShowInterstitial(std::vector<std::string_view> events) {
  const VideoManager::AdPtr ad = co_await VideoManager::Instance().LoadInsertVideo();
  if (!ad) co_return;
  VideoManager::Instance().ShowInsertVideoAd(ad);
  for (const std::string_view event : events) PointManager::Instance().LogEvent(event);
}

}  // namespace tavinore
