/*
 * Repeats one round: ask for a banner, passing the level of the one shown, swap it in if it is
 * better, and set a one-shot timer for the next round. _bannerNode is the banner on screen; its
 * level is both the one to beat and what sets the wait. A failed reload drops that banner and
 * starts a round at once.
 */
#include "services/ads/BannerManager.h"

#include <utility>

#include "app/GameEvents.h"
#include "engine/guide/GuideManager.h"
#include "framework/LogManager.h"
#include "framework/TimerManager.h"

namespace tavinore {
namespace {

constexpr const char* kTimer = "showBanner";

}  // namespace

void BannerManager::Init() {
  AddListener();
  GuideManager& guide = GuideManager::Instance();
  // While the guide is pending or running, the first round is left to the Guide_Success handler.
  if (!guide.NeedGuide() && !guide.InGuide()) ShowBanner();
}

void BannerManager::AddListener() {
  EventManager::Instance().RegisterHandler(Events::Guide_Success, this, [this] { ShowBanner(); });
}

VideoAwardLevel BannerManager::GetNowAwardLevel() const {
  return _bannerNode ? _bannerNode->level : VideoAwardLevel::None;
}

Task<> BannerManager::ShowBanner() {
  // A round can also come from the guide's end or a failed reload; the pending timer would then
  // start a second one beside it.
  TimerManager::Instance().Remove(kTimer);
  const std::optional<BannerViewNode> loaded =
      co_await VideoManager::Instance().LoadBanner(GetNowAwardLevel());
  if (CanShowNewBanner(loaded) == BannerDiffEnum::ShowNew) {
    // The old banner is taken down before the new one is shown. On the first round there is none,
    // and HideBanner ignores the empty node.
    HideBanner(std::exchange(_bannerNode, loaded));
    loaded->bannerView->SetNotices(
        {[this] { OnAdReLoaded(); }, [this](const std::string& error) { OnAdReLoadedFailed(error); }});
    VideoManager::Instance().ShowBanner(loaded->bannerView);
  } else {
    HideBanner(loaded);
  }
  ReReqBanner();
}

BannerDiffEnum BannerManager::CanShowNewBanner(const std::optional<BannerViewNode>& newBanner) const {
  if (!_bannerNode) return newBanner ? BannerDiffEnum::ShowNew : BannerDiffEnum::ReReq;
  // The level must be strictly higher: a Low banner does not replace a Low one, it is put away by
  // ShowBanner.
  return newBanner && newBanner->level > _bannerNode->level ? BannerDiffEnum::ShowNew
                                                            : BannerDiffEnum::ShowOld;
}

void BannerManager::HideBanner(const std::optional<BannerViewNode>& node) {
  if (!node) return;
  // A late failure of this banner would otherwise reach OnAdReLoadedFailed, which drops whatever
  // _bannerNode holds by then.
  node->bannerView->SetNotices({});
  VideoManager::Instance().HideBanner(node->bannerView);
}

void BannerManager::ReReqBanner() {
  // Stands for every level but None and Low, which the next two lines override.
  Seconds delay = VideoAdConfig::BannerNormalRefreshDt;
  if (GetNowAwardLevel() == VideoAwardLevel::None) delay = VideoAdConfig::BannerNoneRefreshDt;
  if (GetNowAwardLevel() == VideoAwardLevel::Low) delay = VideoAdConfig::BannerLowRefreshDt;
  TimerManager::Instance().Add(kTimer, delay, [this] { ShowBanner(); }, 1);
}

void BannerManager::OnAdReLoaded() const {
  LogManager::Instance().Log("{} StOnAdReLoaded", LevelName());
}

void BannerManager::OnAdReLoadedFailed(const std::string& error) {
  // Logged before the node is emptied, since LevelName reads the level from it.
  LogManager::Instance().Log("{} StOnAdReLoadedFailed {}", LevelName(), error);
  // With the node empty, the new round starts from None, and any banner that fills is shown.
  HideBanner(std::exchange(_bannerNode, std::nullopt));
  ShowBanner();
}

std::string_view BannerManager::LevelName() const {
  return VideoAdConfig::LevelName(static_cast<int>(GetNowAwardLevel()));
}

}  // namespace tavinore
