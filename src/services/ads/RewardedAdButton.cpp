/*
 * Keeps two separate states for a button: live or grey, which follows whether an ad is ready, and
 * busy, which lasts from Watch to its outcome. Several notices may come for one ad; the first
 * clears _busy and gives the outcome, and later ones find it clear and do nothing.
 */
#include "services/ads/RewardedAdButton.h"

#include <utility>

#include "services/ads/VideoManager.h"
#include "services/effects/EffectHelperManager.h"

namespace tavinore {

void RewardedAdButton::Bind(const Ref<Image>& image, const Ref<Node>& content, PressButton::Look look,
                            std::function<void()> onPress) {
  Attach(image);
  PressButton::Bind(image, content, look, UnlessBusy(std::move(onPress)));
}

void RewardedAdButton::CheckVideo() {
  if (VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low)) {
    SetLive();
    return;
  }
  _preload.Cancel();
  ShowLive(false);
  _preload.Start(AwaitPreload());
}

void RewardedAdButton::SetLive() {
  _preload.Cancel();
  ShowLive(true);
}

Task<> RewardedAdButton::AwaitPreload() {
  if (co_await VideoManager::Instance().PreLoadVideo()) ShowLive(true);
}

void RewardedAdButton::ShowLive(bool live) {
  if (!_button) return;
  _button->SetTouchable(live);
  _button->SetInteractable(live);
  // Skipped only when the button was live and stays live; going grey, staying grey and turning
  // live again all reach the effect.
  if (std::exchange(_grey, !live) || !live) EffectHelperManager::SetUIGray(_button, !live);
}

void RewardedAdButton::Watch(std::function<void(AdOutcome)> onOutcome, std::function<void()> onFetched) {
  if (std::exchange(_busy, true)) return;
  _fetch.Start(FetchAndShow(std::move(onOutcome), std::move(onFetched)));
}

Task<> RewardedAdButton::FetchAndShow(std::function<void(AdOutcome)> onOutcome,
                                      std::function<void()> onFetched) {
  // If watch 1 is cancelled and watch 2 begun, a late notice of the first carries id 1, finds
  // _watchId at 2 and is ignored.
  const auto finish = [self = Ref(this), id = ++_watchId, onOutcome](AdOutcome outcome) {
    if (self && self->_watchId == id && std::exchange(self->_busy, false)) onOutcome(outcome);
  };
  const auto isGone = [this] { return _button && !_button->IsActiveInHierarchy(); };

  auto load = VideoManager::Instance().LoadVideo();
  // Awaiting the load alone would not notice the button leaving the screen, so both are watched.
  // With no button attached, only the load counts.
  co_await WaitUntil([&] { return load.IsDone() || isGone(); });
  if (isGone()) {
    _busy = false;
    co_return;
  }
  const VideoManager::AdPtr ad = co_await load;
  if (onFetched) onFetched();
  // Set before the ad is shown, so that an early close is not missed.
  if (ad) ad->OnClosed([finish] { finish(AdOutcome::ClosedEarly); });
  VideoManager::Instance().ShowVideo(ad, [finish](bool rewarded, const std::string&) {
    finish(rewarded ? AdOutcome::Rewarded : AdOutcome::Failed);
  });
}

std::function<void()> RewardedAdButton::UnlessBusy(std::function<void()> action) {
  return [self = Ref(this), action = std::move(action)] {
    if (!self->IsBusy()) action();
  };
}

void RewardedAdButton::Cancel() {
  _preload.Cancel();
  _fetch.Cancel();
  // A cancelled fetch no longer reaches a line that clears this, and the button would then ignore
  // every later press.
  _busy = false;
}

}  // namespace tavinore
