/*
 * Runs the daily wheel's dialog, from the button press to the extra award. OnBtnVideo starts a
 * spin at once when it is free and after a rewarded ad otherwise. Lucky has the award drawn by
 * LuckyManager before the wheel turns to it, and _isLucky blocks closing, the store and further
 * spins meanwhile. Changes of gold and of the spin record reach the view through events, so the
 * track and the button follow by themselves.
 */
#include "home/lucky/UILucky.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/lucky/LuckyConfig.h"
#include "home/lucky/LuckyManager.h"
#include "home/store/UIStore.h"
#include "services/awards/AwardManager.h"
#include "services/effects/UIEffect.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100086;
constexpr int kSpinText = 100087;
constexpr int kTipText = 100096;

constexpr float kDotSpacing = 85;
constexpr Vec2 kFullLine{400, 18};
// Each spin of a showing is this many turns longer than the one before.
constexpr int kTurns = 10;
constexpr Seconds kRestAfterSpin = 2s;
constexpr Seconds kHandOverPause = 500ms;

}  // namespace

UILucky::UILucky() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Lucky/UI/LuckyView.prefab") {}

void UILucky::InitFindChildren() {
  Bind(txt_gold, "@go_gold/@txt_gold");
  Bind(btn_addGold, "@go_gold/@btn_addGold");
  Bind(txt_title, "root/@txt_title");
  Bind(img_process, "root/@img_process");
  Bind(txt_tip, "root/@txt_tip");
  Bind(tran_process, "root/@tran_process");
  Bind(img_video, "root/@img_video");
  Bind(go_video, "root/@img_video/@go_video");
  Bind(txt_video, "root/@img_video/@go_video/@txt_video");
  Bind(img_ad, "root/@img_video/@go_video/@img_ad");
  Bind(btn_close, "root/@btn_close");
  // LuckyWheel looks up its nodes while it is being constructed, so it can be made only once the
  // view's root is there.
  _wheel.emplace(Root()->Find("root/@go_wheel"));
}

void UILucky::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnBtnClose(); });
  GuiExtension::AddClickEvent(btn_addGold, [this] { OnBtnStore(); });
  _video.Attach(img_video);
  // The look is passed as a function because it depends on _isLucky, which changes while the
  // dialog is shown.
  const auto look = [this] { return _isLucky ? LuckyConfig::kHeldButton : LuckyConfig::kButton; };
  PressButton::Bind(img_video, go_video, look, _video.UnlessBusy([this] { OnBtnVideo(); }));
}

void UILucky::OnShow() {
  ListenWhileShown(Events::Update_PlayerInfo, [this] { UpdateGold(); });
  ListenWhileShown(Events::Update_LuckyInfo, [this] { UpdateProcess(); });
  InitLayer();
}

void UILucky::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_tip->SetText(Localized(kTipText));
}

void UILucky::OnHide() {
  _video.Cancel();
}

void UILucky::InitLayer() {
  _isLucky = false;
  // Each showing starts again with the shortest spin.
  _rotateCnt = 0;
  UpdateGold();
  _wheel->UpdateAward(ConfigManager::Instance().GetLuckyList());
  UpdateProcess();
  // The extra award may still be due from an earlier showing that was closed after the last spin
  // but before the award was granted.
  RunWhileShown(CheckGetFinishAward());
}

void UILucky::UpdateGold() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
}

void UILucky::UpdateProcess() {
  const int luckyCnt = LuckyManager::Instance().GetLuckyInfo().luckyCnt;
  for (int i = 0; i < tran_process->ChildCount(); ++i) {
    tran_process->Child(i).As<Image>()->SetNativeSprite(i < luckyCnt ? LuckyConfig::Process_Enable
                                                                     : LuckyConfig::Process_NoEnable);
  }
  // The line joins the dots reached so far, so three spins need two gaps, or 170. No spins would
  // give -85, which is raised to 0, and six give 425, which is cut to 400.
  const float width = kDotSpacing * static_cast<float>(luckyCnt - 1);
  img_process->SetSize({std::clamp(width, 0.0F, kFullLine.x), kFullLine.y});
  CheckFreeLucky();
}

void UILucky::CheckFreeLucky() {
  const bool free = LuckyManager::Instance().CanFreeLucky();
  txt_video->SetText(Localized(free ? CommonText::kFree : kSpinText));
  img_ad->SetActive(!free);
  // A free spin needs no ad, so the button is live whether or not one is ready.
  if (free) {
    _video.SetLive();
  } else {
    _video.CheckVideo();
  }
}

void UILucky::OnBtnClose() {
  if (!_isLucky) OnHideSelf();
}

void UILucky::OnBtnStore() {
  if (_isLucky) return;
  // The store is a page, which would lie unseen beneath this dialog.
  OnHideSelf();
  UIManager::Instance().ShowUI<UIStore>();
}

void UILucky::OnBtnVideo() {
  if (_isLucky || !LuckyManager::Instance().CanVideoLucky()) return;
  if (LuckyManager::Instance().CanFreeLucky()) {
    RunWhileShown(Lucky());
    return;
  }
  // Reached only by spins that need an ad; free ones have returned above.
  PointManager::Instance().LogEvent(PointEnum::RewardAD_Spin_Times);
  _video.Watch([this](AdOutcome outcome) {
    if (outcome == AdOutcome::Rewarded) {
      RunWhileShown(Lucky());
    } else {
      // Without a reward no spin is used up and no event follows, so the button is brought up to
      // date here.
      CheckFreeLucky();
    }
  });
}

Task<> UILucky::Lucky() {
  // Set before the wait, or a second press or the back key could slip into it.
  if (std::exchange(_isLucky, true)) co_return;
  co_await DelayFrame(1);
  GameManager::Instance().Lucky();
  // The spin is used up and its award noted before the wheel moves. An id of 0 means that none was
  // left, and the wheel stays still.
  if (const int id = LuckyManager::Instance().Lucky(); id > 0) co_await Rotate(id);
  // Must be cleared before the next call, since CheckGetFinishAward returns at once while a spin
  // is running.
  _isLucky = false;
  co_await CheckGetFinishAward();
}

Task<> UILucky::Rotate(int id) {
  // The first spin makes about 10 turns, the second 20, the third 30. The wheel takes the same
  // time for each, so later spins are faster.
  co_await _wheel->Rotate(id, kTurns * ++_rotateCnt, Ease::InOutQuad);
  // The award dialog is not waited for here. CheckGetFinishAward does that before it hands over.
  LuckyManager::Instance().GetLuckyAwardStr(id);
  co_await Delay(kRestAfterSpin);
}

Task<> UILucky::CheckGetFinishAward() {
  if (_isLucky || !LuckyManager::Instance().CanGetTotalLuckyAward()) co_return;
  // The extra award waits until the spin's award is closed and its coins have landed, so that the
  // two do not overlap. This method can be running twice, from InitLayer and from a spin.
  // GetLuckyAward checks again after the waits, so only one of them grants the award and closes
  // the dialog.
  co_await AwardManager::Instance().UntilClosed();
  co_await UIEffect::UntilGoldAniEnds();
  co_await Delay(kHandOverPause);
  // Shielded, because once granted the award must be shown even if this dialog is closed.
  if (co_await Shielded(LuckyManager::Instance().GetLuckyAward())) OnHideSelf();
}

}  // namespace tavinore
