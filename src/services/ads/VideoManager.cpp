/*
 * Sets up four ad caches, for rewarded, interstitial, app-open and native ads, and passes the
 * manager's calls on to them; banners are loaded one at a time, without a cache. Init waits for a
 * connection and starts the ads SDK, whose callback sets _videoAdState to Success and fills the
 * rewarded and interstitial caches. The caches are built around that same state, and LoadBanner
 * waits for it too. To play a full-screen ad, a caller tests with a Can call, takes an ad with the
 * matching Load call and hands it to the Show call.
 */
#include "services/ads/VideoManager.h"

#include "app/flow/GameManager.h"
#include "framework/LogManager.h"
#include "platform/sdk/Sdks.h"
#include "platform/ui/Image.h"
#include "services/ThirdManager.h"
#include "services/ads/Waterfall.h"

namespace tavinore {
namespace {

using Config = VideoAdConfig;
constexpr int kLow = static_cast<int>(VideoAwardLevel::Low);
constexpr int kHigh = static_cast<int>(VideoAwardLevel::High);

// A null ad means failure, and only then is the error text read. The level is a plain integer
// because rewarded and interstitial ads use different scales.
void LogLoad(std::string_view kind, int level, const AdLoadResult& result) {
  if (result.ad) {
    LogManager::Instance().Log("{} ad loaded: {}", kind, Config::LevelName(level));
  } else {
    LogManager::Instance().Error(
        fmt::format("{} ad failed to load an ad with error : {}", kind, result.error));
  }
}

// The designators must keep the order in which AdCache::Rules declares its fields, or this does
// not compile. The three intervals are told apart by position alone: 12, 18, then 24 seconds.
AdCache::Rules RewardedRules() {
  return {.adType = VideoAdType::Video,
          .format = AdFormat::Rewarded,
          .bestLevel = kHigh,
          .target = Config::InitVideoCacheCount,
          .expireTime = Config::VideoExpireTime,
          .timer = {{"req_video", Config::VideoNoneRefreshDt, Config::VideoLowRefreshDt,
                     Config::VideoNormalRefreshDt}},
          .onePushAtATime = true,
          .logLoad = [](int level, const AdLoadResult& result) { LogLoad("Rewarded", level, result); }};
}

// The interstitial scale has VideoLow to VideoHigh above the plain levels, so the best level is 6
// here, against 3 for the other kinds.
AdCache::Rules InterstitialRules() {
  return {.adType = VideoAdType::Table_Video,
          .format = AdFormat::Interstitial,
          .bestLevel = static_cast<int>(InsertVideoAwardLevel::VideoHigh),
          .target = Config::InitInsertVideoCacheCount,
          .expireTime = Config::VideoExpireTime,
          .timer = {{"req_insertvideo", Config::InsertNoneRefreshDt, Config::InsertLowRefreshDt,
                     Config::InsertNormalRefreshDt}},
          .logLoad = [](int level, const AdLoadResult& result) { LogLoad("TableVideo", level, result); }};
}

// Names no timer, and logs failures only. An app-open ad expires after four hours, the other
// cached kinds after one.
AdCache::Rules AppOpenRules() {
  return {.adType = VideoAdType::Open,
          .format = AdFormat::AppOpen,
          .bestLevel = kHigh,
          .floor = kLow,
          .target = Config::InitOpenVideoCacheCount,
          .expireTime = Config::OpenVideoExpireTime,
          .logLoad = [](int, const AdLoadResult& result) {
            if (!result.ad)
              LogManager::Instance().Log("app open ad failed to load an ad with error : {}", result.error);
          }};
}

AdCache::Rules NativeRules() {
  return {.adType = VideoAdType::Raw,
          .format = AdFormat::Native,
          .bestLevel = kHigh,
          .floor = kLow,
          .target = Config::InitRawVideoCacheCount,
          .expireTime = Config::VideoExpireTime,
          .logLoad = [](int, const AdLoadResult& result) {
            LogManager::Instance().Log("{}", result.ad ? "OnNativeAdLoaded" : "OnAdFailedToLoad");
          }};
}

// While offline the cache is not asked at all, so an ad it already holds does not count as ready.
// The default level 0 is None on both scales.
bool IsReady(AdCache& cache, int level = 0) {
  return ThirdManager::Instance().CheckSocket() && cache.Has(level);
}

// The cast gives null for a null ad and for one of another type, so callers have a single case to
// test. The coroutine keeps only the pointer, so the cache must outlive the task.
template <class Kind>
Task<std::shared_ptr<Kind>> TakeFrom(AdCache* cache) {
  co_return std::dynamic_pointer_cast<Kind>(co_await cache->Take());
}

// Turns the view's two notices into one awaited value: no error means loaded, a text means failed.
// The unit is taken by value so that it lives in the coroutine across the wait.
Task<std::optional<BannerViewNode>> LoadBannerAd(std::string unit, int level) {
  const std::shared_ptr<BannerView> view = Sdks::Get().ads->CreateBanner(unit);
  using Error = std::optional<std::string>;
  const Error error = co_await AwaitNotice<Error>([&view](auto done) {
    // Set before Load, so that a notice arriving during that call is not missed.
    view->SetNotices({[done] { done(std::nullopt); }, done});
    view->Load();
  });
  // Both notices hold `done`, whose wait is now over; clearing them keeps a later notice from
  // calling it again. This comes before the error test, so it covers both outcomes.
  view->SetNotices({});
  if (error) {
    LogManager::Instance().Log("level:{} StOnBannerAdLoadFailed {}", Config::LevelName(level), *error);
    // No node reaches the caller on this path, so nobody else could release the view.
    view->Release();
    co_return std::nullopt;
  }
  // The banner stays hidden until ShowBanner.
  view->Hide();
  LogManager::Instance().Log("level:{} StOnBannerAdLoaded", Config::LevelName(level));
  co_return BannerViewNode{view, static_cast<VideoAwardLevel>(level)};
}

// The given level is the floor and is itself not tried: Low (1) tries 3, then 2, while High tries
// nothing and gives no banner.
Task<std::optional<BannerViewNode>> LoadBannerInterface(VideoAwardLevel level) {
  return Waterfall<BannerViewNode>(VideoAdType::Banner, kHigh, static_cast<int>(level), LoadBannerAd);
}

}  // namespace

// Members are initialized in the order of their declaration. _videoAdState must stay declared
// above the caches, or they would be given a member not yet initialized.
VideoManager::VideoManager()
    : _videoAdList(RewardedRules(), _videoAdState),
      _insertAdList(InterstitialRules(), _videoAdState),
      _openAdList(AppOpenRules(), _videoAdState),
      _rawAdList(NativeRules(), _videoAdState) {}

// The task is dropped, so a return from Init does not mean that the SDK has started.
void VideoManager::Init() {
  InitAds();
}

Task<> VideoManager::InitAds() {
  co_await WaitUntil([] { return ThirdManager::Instance().CheckSocket(); });
  Sdks::Get().ads->Initialize([this] {
    // Set before PreCache, so that the refills do not find the SDK marked as not started.
    _videoAdState = LoadResultEnum::Success;
    PreCache();
  });
}

void VideoManager::PreCache() {
  LoadCacheVideo();
  LoadInsertVideoCache();
}

bool VideoManager::CanVideoPlay(VideoAwardLevel level) {
  return IsReady(_videoAdList, static_cast<int>(level));
}

Task<bool> VideoManager::PreLoadVideo() {
  return _videoAdList.Preload();
}

Task<VideoManager::AdPtr> VideoManager::LoadVideo() {
  return TakeFrom<FullScreenAd>(&_videoAdList);
}

void VideoManager::ShowVideo(const AdPtr& ad, RewardCallback action) {
  // Calling an empty std::function throws, so a missing callback becomes one that does nothing.
  if (!action) action = [](bool, const std::string&) {};
  if (!ad || !ad->CanShow()) {
    // Reported before ShowVideo returns, so the caller must be ready for its callback during the
    // call.
    action(false, "failed");
    return;
  }
  ad->OnFailed([action](const std::string& message) { action(false, message); });
  // The ad is given this callback, so a shared pointer in it could keep the ad alive through
  // itself. If the ad is gone by then, only the release is skipped.
  ad->Show([action, shown = std::weak_ptr(ad)](const AdReward& reward) {
    LogManager::Instance().Log("Rewarded ad rewarded the user. Type: {}, amount: {}.", reward.type,
                               reward.amount);
    action(true, "success");
    if (const AdPtr spent = shown.lock()) spent->Release();
    GameManager::Instance().WatchVideo();
  });
}

void VideoManager::LoadCacheVideo() {
  _videoAdList.Refill();
}

bool VideoManager::CanInsertVideoPlay() {
  return IsReady(_insertAdList);
}

Task<VideoManager::AdPtr> VideoManager::LoadInsertVideo() {
  return TakeFrom<FullScreenAd>(&_insertAdList);
}

void VideoManager::ShowInsertVideoAd(const AdPtr& ad) {
  if (ad) ad->Show({});
}

void VideoManager::LoadInsertVideoCache() {
  _insertAdList.Refill();
}

bool VideoManager::CanOpenVideoPlay() {
  return IsReady(_openAdList);
}

Task<VideoManager::AdPtr> VideoManager::LoadOpenVideo() {
  return TakeFrom<FullScreenAd>(&_openAdList);
}

void VideoManager::ShowOpenVideo(const AdPtr& ad) {
  if (ad && ad->CanShow()) ad->Show({});
}

bool VideoManager::CanRawVideoPlay() {
  return IsReady(_rawAdList);
}

Task<std::shared_ptr<NativeAd>> VideoManager::LoadRawVideo() {
  return TakeFrom<NativeAd>(&_rawAdList);
}

// False means a null ad or a refused registration. In the second case the image already carries
// the ad's icon.
bool VideoManager::ShowRawVideo(const std::shared_ptr<NativeAd>& ad, const Ref<Image>& image) {
  if (!ad) return false;
  image->SetSprite(ad->IconSprite());
  LogManager::Instance().Log("ShowRawVideo:{}", ad->Headline());
  if (ad->RegisterIconView(image)) return true;
  LogManager::Instance().Log("Handle failure to register ad asset");
  return false;
}

// A call made before the SDK has started stays pending until InitAds gets a connection and the SDK
// reports back.
Task<std::optional<BannerViewNode>> VideoManager::LoadBanner(VideoAwardLevel level) {
  co_await WaitUntil([this] { return _videoAdState == LoadResultEnum::Success; });
  co_return co_await LoadBannerInterface(level);
}

void VideoManager::ShowBanner(const std::shared_ptr<BannerView>& view) {
  if (view) view->Show();
}

// Releases the view rather than calling its Hide, so a further banner has to come from LoadBanner.
void VideoManager::HideBanner(const std::shared_ptr<BannerView>& view) {
  if (view) view->Release();
}

// The calls from here down turn a typed level into the cache's integer. The same number can differ
// in meaning between caches: 4 is VideoLow for interstitials and does not exist for rewarded ads.
Task<> VideoManager::PushRewardAd(int cnt, VideoAwardLevel level) {
  return _videoAdList.Push(cnt, static_cast<int>(level));
}

Task<> VideoManager::PushInsertVideo(int cnt, InsertVideoAwardLevel level) {
  return _insertAdList.Push(cnt, static_cast<int>(level));
}

Task<AdCache::Node> VideoManager::LoadVideoInterface(VideoAwardLevel level) {
  return _videoAdList.LoadAbove(static_cast<int>(level));
}

Task<AdCache::Node> VideoManager::LoadInsertVideoInterface(InsertVideoAwardLevel level) {
  return _insertAdList.LoadAbove(static_cast<int>(level));
}

Task<AdCache::Node> VideoManager::LoadRewardVideoAd(VideoAwardLevel level, AdCache::Node node) {
  return _videoAdList.LoadLevel(static_cast<int>(level), std::move(node));
}

Task<AdCache::Node> VideoManager::LoadInsertVideoAd(InsertVideoAwardLevel level, AdCache::Node node) {
  return _insertAdList.LoadLevel(static_cast<int>(level), std::move(node));
}

Task<AdCache::Node> VideoManager::LoadOpenVideoAd(VideoAwardLevel level, AdCache::Node node) {
  return _openAdList.LoadLevel(static_cast<int>(level), std::move(node));
}

Task<AdCache::Node> VideoManager::LoadRawVideoAd(VideoAwardLevel level, AdCache::Node node) {
  return _rawAdList.LoadLevel(static_cast<int>(level), std::move(node));
}

}  // namespace tavinore
