#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/BaseInstance.h"
#include "services/ads/AdCache.h"

namespace tavinore {

struct BannerViewNode {
  std::shared_ptr<BannerView> bannerView;
  VideoAwardLevel level = VideoAwardLevel::None;
};

// The ad manager: starts the ads SDK once the internet is reachable, and keeps a cache for each kind of ad.
// Every load waits for the SDK and gives null when nothing filled; every ready test is false while offline.
// A screen that offers a reward uses RewardedAdButton rather than these calls.
class VideoManager : public BaseInstance<VideoManager> {
 public:
  using AdPtr = std::shared_ptr<FullScreenAd>;
  // (true, "success") when the reward is earned, (false, why) when the ad cannot be shown. It is not called
  // when the player closes the ad early.
  using RewardCallback = std::function<void(bool rewarded, const std::string& message)>;

  VideoManager();
  void Init();

  // Rewarded ads.
  bool CanVideoPlay(VideoAwardLevel level);
  // Loads one more into the cache, even if the waiter is cancelled. True when one filled.
  Task<bool> PreLoadVideo();
  Task<AdPtr> LoadVideo();
  void ShowVideo(const AdPtr& ad, RewardCallback action);
  void LoadCacheVideo();

  // Interstitials.
  bool CanInsertVideoPlay();
  Task<AdPtr> LoadInsertVideo();
  void ShowInsertVideoAd(const AdPtr& ad);
  void LoadInsertVideoCache();

  // App-open and native ads. The game has no place for them yet, and no units.
  bool CanOpenVideoPlay();
  Task<AdPtr> LoadOpenVideo();
  void ShowOpenVideo(const AdPtr& ad);
  bool CanRawVideoPlay();
  Task<std::shared_ptr<NativeAd>> LoadRawVideo();
  bool ShowRawVideo(const std::shared_ptr<NativeAd>& ad, const Ref<Image>& image);

  // A hidden banner of a level above this one.
  Task<std::optional<BannerViewNode>> LoadBanner(VideoAwardLevel level);
  void ShowBanner(const std::shared_ptr<BannerView>& view);
  void HideBanner(const std::shared_ptr<BannerView>& view);

 private:
  Task<> InitAds();
  void PreCache();

  bool _sdkReady = false;
  AdCache _videoAdList;
  AdCache _insertAdList;
  AdCache _openAdList;
  AdCache _rawAdList;
};

}  // namespace tavinore
