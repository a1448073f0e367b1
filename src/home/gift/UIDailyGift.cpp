/*
 * Runs one showing of the gift dialog, from the idle boxes to the payment. A tap on a box claims
 * the gift first and animates it afterwards, while _isPlay holds back the close button. Once the
 * award is on view, closing or claiming pays the gold once and a rewarded ad pays it twofold, both
 * through PayAndHide. A showing in which no box was opened closes without paying.
 */
#include "home/gift/UIDailyGift.h"

#include <fmt/core.h>

#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/QuickUIManager.h"
#include "app/utils/StringUtils.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/ViewExtensions.h"
#include "services/awards/AwardManager.h"
#include "services/awards/UnpaidAward.h"
#include "services/effects/EffectHelperManager.h"

namespace tavinore {
namespace {

constexpr int kTipText = 100093;
constexpr int kTitleText = 100094;
constexpr int kVideoMult = 2;

constexpr float kIdleSmall = 0.95F;
constexpr float kIdleLarge = 1.05F;
constexpr Seconds kAppear = 300ms;
constexpr Seconds kBreath = 400ms;

constexpr Seconds kChosenPause = 200ms;
constexpr Seconds kToCentre = 200ms;
constexpr Vec2 kLidAtCentre{-2, 73};
constexpr Seconds kLidSlide = 1s;
constexpr Vec2 kLidAside{112, 34};
constexpr float kLidTilt = -47;

constexpr float kAwardFrom = 100;
constexpr float kAwardTo = 150;
constexpr Seconds kAwardRise = 200ms;

}  // namespace

UIDailyGift::UIDailyGift()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/DailyGift/UI/DailyGiftView.prefab") {}

void UIDailyGift::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(txt_tip, "root/@txt_tip");
  Bind(go_gifts, "root/@go_gifts");
  Bind(go_award, "root/@go_award");
  Bind(img_guang, "root/@go_award/@img_guang");
  Bind(txt_award, "root/@go_award/@txt_award");
  Bind(go_btns, "root/@go_btns");
  Bind(img_get, "root/@go_btns/@img_get");
  Bind(txt_get, "root/@go_btns/@img_get/@txt_get");
  Bind(img_video, "root/@go_btns/@img_video");
  Bind(go_video, "root/@go_btns/@img_video/@go_video");
  Bind(txt_video, "root/@go_btns/@img_video/@go_video/@txt_video");
  Bind(btn_close, "root/@btn_close");
}

void UIDailyGift::OnInit() {
  for (int i = 0; i < DailyGiftManager::kBoxCount; ++i) {
    const Ref<Node> group = go_gifts->Child(i);
    const Ref<Node> body = group->Child(0);
    const Ref<Node> lid = group->Child(1);
    // The resting places are read once, before anything has moved. OpenBox moves the body and the
    // lid away from them, and OnShow puts both back.
    _boxes.at(i) = {group, body, lid, body->LocalPosition(), lid->LocalPosition()};
    for (const Ref<Node>& button : {body, lid}) {
      // Body and lid both open the box. Ids count from 1, because a selectGiftId of 0 means that
      // no box was opened yet.
      GuiExtension::AddClickEvent(button, [this, i] { RunWhileShown(OpenBox(i + 1)); });
    }
  }
  GuiExtension::AddClickEvent(btn_close, [this] { OnBtnClose(); });
  PressButton::Bind(img_get, txt_get, PressButton::kYellowSmall, [this] { OnBtnClose(); });
  _video.Bind(img_video, go_video, PressButton::kGreenSmall, [this] { OnBtnVideo(); });
}

// Undoes what an earlier showing left behind: moved and tilted lids, boxes that no longer take
// taps, the award and its buttons. The groups stay hidden until OnAnimationShow lets them grow.
void UIDailyGift::OnShow() {
  _isPlay = false;
  _isOpen = false;
  for (const Box& box : _boxes) {
    box.body->SetLocalPosition(box.bodyPosition);
    box.lid->SetLocalPosition(box.lidPosition);
    box.lid->SetLocalRotation(0);
    box.body->SetInteractable(true);
    box.lid->SetInteractable(true);
    box.group->SetActive(false);
  }
  txt_tip->SetActive(true);
  go_btns->SetActive(false);
  go_award->SetActive(false);
}

void UIDailyGift::OnAnimationShow() {
  for (const Box& box : _boxes) {
    box.group->SetActive(true);
    // Each box grows from nothing to 0.95 in 300 ms, and only then starts to swing between 0.95
    // and 1.05. Starting both at once would set two tweens on the same scale.
    box.group->Scale(kIdleSmall, kAppear).From(0).OnComplete([group = box.group] {
      group->Scale(kIdleLarge, kBreath).SetLoops(kForever, LoopType::Yoyo);
    });
  }
}

void UIDailyGift::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_tip->SetText(Localized(kTipText));
  txt_get->SetText(Localized(CommonText::kClaim));
  txt_video->SetText(Localized(CommonText::kMultiply, kVideoMult));
}

void UIDailyGift::OnHide() {
  _video.Cancel();
  // The breathing loops have no end of their own, so they must be stopped here when no box was
  // opened.
  StopIdleLoops();
  img_guang->KillTweens();
}

void UIDailyGift::StopIdleLoops() {
  for (const Box& box : _boxes) box.group->KillTweens();
}

// The box is the gift of the day on which it is tapped, even when it is still opening at midnight, and a
// dialog left open past midnight offers nothing that the new day has not earned.
Task<> UIDailyGift::OpenBox(int selectId) {
  // Stops a tap on a second box once one has been chosen, and CanGetAward below refuses a day
  // whose gift is already used.
  if (_isOpen) co_return;
  DailyGiftManager& gift = DailyGiftManager::Instance();
  gift.CheckExpired();
  if (!gift.CanGetAward()) co_return;
  // Claimed before the first wait, so that the gift is used up and its gold noted as owed even if
  // the dialog goes away in the middle of the animation.
  ClaimAward(selectId);
  _isPlay = true;
  _isOpen = true;
  txt_tip->SetActive(false);
  // The loops work on the groups' scale, which the chosen box needs for its own tween to 1.
  StopIdleLoops();
  // Id 3, for example, is the box at index 2.
  const Box& chosen = _boxes.at(selectId - 1);
  for (const Box& box : _boxes) {
    box.group->SetActive(&box == &chosen);
    box.body->SetInteractable(false);
    box.lid->SetInteractable(false);
  }
  // A quick finger catches the box while it is still growing.
  chosen.group->Scale(1, kChosenPause);
  co_await Delay(kChosenPause);

  AudioManager::Instance().PlayEffect(MusicConfig::Audio_OpenBox);
  chosen.body->MoveLocal({}, kToCentre);
  chosen.lid->MoveLocal(kLidAtCentre, kToCentre);
  co_await Delay(kToCentre);

  chosen.lid->MoveLocal(kLidAside, kLidSlide);
  chosen.lid->Rotate(kLidTilt, kLidSlide);
  co_await Delay(kLidSlide);

  RevealAward();
  // Cleared last, when amount and buttons are on view. Only now does OnBtnClose pay, and a waiting
  // CloseWhenOpened goes on.
  _isPlay = false;
}

// Uses up the gift and notes its gold as owed in the same frame; the gold is paid as the dialog is left.
void UIDailyGift::ClaimAward(int selectId) {
  const std::string award = DailyGiftManager::Instance().ReqGetAward(selectId);
  // Only the first item of the award counts; its amount is what the dialog shows and later
  // multiplies.
  _awardCnt = StringExtension::GetAwardItems(award).at(0).awardCnt;
  UnpaidAward::Note(UnpaidAward::Source::DailyGift, fmt::format("{},{}", PropId::GoldId, _awardCnt));
}

void UIDailyGift::RevealAward() {
  txt_award->SetNumber(_awardCnt);
  go_award->SetActive(true);
  go_award->MoveLocalY(kAwardTo, kAwardRise).From(kAwardFrom);
  EffectHelperManager::TurnHalo(img_guang);
  go_btns->SetActive(true);
  _video.CheckVideo();
}

void UIDailyGift::Back() {
  // Unlike a press on the close button, which is dropped while a box opens, the back key is
  // remembered and takes effect when the opening ends.
  RunWhileShown(CloseWhenOpened());
}

Task<> UIDailyGift::CloseWhenOpened() {
  co_await WaitUntil([this] { return !_isPlay; });
  OnBtnClose();
}

void UIDailyGift::OnBtnClose() {
  if (_isPlay) return;
  if (_isOpen) {
    PayAndHide(1);
  } else {
    OnHideSelf();
  }
}

void UIDailyGift::OnBtnVideo() {
  _video.Watch([this](AdOutcome outcome) {
    // Any other outcome leaves the dialog open with the gold still owed, so the player can claim
    // it singly.
    if (outcome == AdOutcome::Rewarded) PayAndHide(kVideoMult);
  });
}

// Hiding also drops an ad that is still being fetched, so that it cannot pay as well.
void UIDailyGift::PayAndHide(int mult) {
  // An award of 50 gives 50 with a mult of 1 and 100 with kVideoMult. A product too large for an
  // int stops at the limit.
  const int gold = SaturatingMultiply(mult, _awardCnt);
  // The note is withdrawn in the same call that pays, with no wait between them, so the gold is
  // not owed and paid at once.
  UnpaidAward::Forget(UnpaidAward::Source::DailyGift);
  AwardManager::Instance().ShowAward(PropId::GoldId, gold, false, false);
  QuickUIManager::Instance().ShowGoldAni(PropId::GoldId, gold, 1);
  OnHideSelf();
}

}  // namespace tavinore
