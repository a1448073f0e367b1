#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/BaseInstance.h"
#include "services/ads/AdCache.h"

namespace tavinore {

// Every kind of ad is cached in the same form.
using VideoViewNode = AdCache::Entry;
using InsertViewNode = AdCache::Entry;
using OpenViewNode = AdCache::Entry;
using RawViewNode = AdCache::Entry;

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

  // The single steps of each cache (see AdCache), for whoever drives one by hand. Playing needs none of them.
  void CheckVideoList() { _videoAdList.Check(); }
  std::optional<VideoViewNode> PopRewardAd() { return _videoAdList.Best(); }
  Task<> PushRewardAd(int cnt, VideoAwardLevel level);
  void ReqVideo() { _videoAdList.SetTimer(); }
  AdCache::NextRefill GetNowVideoListState() const { return _videoAdList.GetNextRefill(); }
  Task<AdCache::Node> LoadVideoInterface(VideoAwardLevel level);
  Task<AdCache::Node> LoadRewardVideoAd(VideoAwardLevel level, AdCache::Node node);

  void CheckInsertVideoList() { _insertAdList.Check(); }
  std::optional<InsertViewNode> PopInsertVideo() { return _insertAdList.Best(); }
  Task<> PushInsertVideo(int cnt, InsertVideoAwardLevel level);
  void ReqInsertVideo() { _insertAdList.SetTimer(); }
  AdCache::NextRefill GetNowInsertVideoListState() const { return _insertAdList.GetNextRefill(); }
  Task<AdCache::Node> LoadInsertVideoInterface(InsertVideoAwardLevel level);
  Task<AdCache::Node> LoadInsertVideoAd(InsertVideoAwardLevel level, AdCache::Node node);

  void CheckOpenVideoList() { _openAdList.Check(); }
  std::optional<OpenViewNode> PopOpenAd() { return _openAdList.Best(); }
  void PushOpenAd(int cnt) { _openAdList.Push(cnt, 0); }
  Task<AdCache::Node> LoadOpenVideoInterface() { return _openAdList.LoadAbove(0); }
  Task<AdCache::Node> LoadOpenVideoAd(VideoAwardLevel level, AdCache::Node node);

  void CheckRawVideoList() { _rawAdList.Check(); }
  std::optional<RawViewNode> PopRawAd() { return _rawAdList.Best(); }
  void PushRawAd(int cnt) { _rawAdList.Push(cnt, 0); }
  Task<AdCache::Node> LoadRawVideoInterface() { return _rawAdList.LoadAbove(0); }
  Task<AdCache::Node> LoadRawVideoAd(VideoAwardLevel level, AdCache::Node node);

 private:
  Task<> InitAds();
  void PreCache();

  LoadResultEnum _videoAdState = LoadResultEnum::None;  // Success once the SDK has started.
  AdCache _videoAdList;
  AdCache _insertAdList;
  AdCache _openAdList;
  AdCache _rawAdList;
};

}  // namespace tavinore
