/*
 * Runs a dialog around a prize wheel that turns for a rewarded ad. A tap on the video button plays
 * the ad, and a reward starts Lucky, which gets an award id, turns the wheel to it and closes the
 * dialog. _isLucky ties the steps together: OnShow clears it, Lucky sets it, and while it is set
 * neither closing nor another tap has an effect.
 */
#include "home/lucky/UISurpriseLucky.h"

#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/language/LanguageManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/lucky/LuckyConfig.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100267;
constexpr int kSpinText = 100268;
constexpr int kTurns = 10;

}  // namespace

UISurpriseLucky::UISurpriseLucky()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Lucky/UI/SurpriseLuckyView.prefab") {}

void UISurpriseLucky::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(img_video, "root/@img_video");
  Bind(go_video, "root/@img_video/@go_video");
  Bind(txt_video, "root/@img_video/@go_video/@txt_video");
  Bind(btn_close, "root/@btn_close");
  _wheel.emplace(Root()->Find("root/@go_wheel"));
}

void UISurpriseLucky::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnBtnClose(); });
  _video.Attach(img_video);
  // A function and not a fixed look, because the answer changes once _isLucky is set.
  const auto look = [this] { return _isLucky ? LuckyConfig::kHeldButton : LuckyConfig::kButton; };
  PressButton::Bind(img_video, go_video, look, _video.UnlessBusy([this] { OnBtnVideo(); }));
}

void UISurpriseLucky::OnShow() {
  _isLucky = false;
  _video.CheckVideo();
  _wheel->UpdateAward(ConfigManager::Instance().GetSurpriseLuckyList());
  _wheel->StartRotate();
}

void UISurpriseLucky::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_video->SetText(Localized(kSpinText));
}

void UISurpriseLucky::OnHide() {
  _video.Cancel();
  _wheel->Stop();
}

void UISurpriseLucky::OnBtnClose() {
  if (!_isLucky) OnHideSelf();
}

void UISurpriseLucky::OnBtnVideo() {
  if (_isLucky) return;
  // The ad that made the button live may have expired since.
  if (!SurpriseLuckyManager::Instance().CanLucky()) {
    _video.CheckVideo();
    return;
  }
  PointManager::Instance().LogEvent(PointEnum::RewardAD_Surprise_Spin);
  _video.Watch([this](AdOutcome outcome) {
    if (outcome == AdOutcome::Rewarded) {
      RunWhileShown(Lucky());
    } else {
      // Without a reward _isLucky stays false, so the dialog can still be closed.
      _video.CheckVideo();
    }
  });
}

Task<> UISurpriseLucky::Lucky() {
  // std::exchange returns the old value: the first call gets false and goes on, while a second
  // gets true and ends before it can take another id.
  if (std::exchange(_isLucky, true)) co_return;
  co_await DelayFrame(1);
  GameManager::Instance().Lucky();
  // The id must be known before the wheel turns, since Rotate takes it as its target.
  const int id = SurpriseLuckyManager::Instance().Lucky();
  co_await _wheel->Rotate(id, kTurns, Ease::OutCubic);
  SurpriseLuckyManager::Instance().GetLuckyAwardStr(id);
  OnHideSelf();
}

}  // namespace tavinore
