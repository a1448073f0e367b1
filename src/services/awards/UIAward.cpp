/*
 * Shows an award list with either a single button to take it, or a choice between claiming it and
 * doubling it with an ad. SetParams must come before OnShow, which lays out what it stored. The
 * buttons only decide when the screen closes and what _mult is; a list still to be paid is granted
 * in OnHide, whichever way the screen was closed.
 */
#include "services/awards/UIAward.h"

#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "app/ui/QuickUIManager.h"
#include "framework/audio/AudioManager.h"
#include "services/awards/AwardManager.h"
#include "services/awards/UIAwardItem.h"
#include "services/effects/EffectHelperManager.h"

namespace tavinore {

namespace {

constexpr int kTitleText = 100068;
// Used for both the button's text and the payment, so the two agree.
constexpr int kVideoMult = 2;

}  // namespace

UIAward::UIAward() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Award/UI/AwardView.prefab") {}

void UIAward::SetParams(std::vector<AwardItem> awardList, bool canDouble, std::function<void()> onPaid) {
  _awardList = std::move(awardList);
  _canDouble = canDouble;
  _onPaid = std::move(onPaid);
}

void UIAward::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(txt_title, "root/@txt_title");
  Bind(img_guang, "root/@img_guang");
  Bind(go_award, "root/@go_award");
  Bind(go_btns, "@go_btns");
  Bind(img_claim, "@go_btns/@img_claim");
  Bind(txt_claim, "@go_btns/@img_claim/@txt_claim");
  Bind(img_video, "@go_btns/@img_video");
  Bind(go_video, "@go_btns/@img_video/@go_video");
  Bind(txt_video, "@go_btns/@img_video/@go_video/@txt_video");
  Bind(img_get, "@img_get");
  Bind(txt_get, "@img_get/@txt_get");
}

void UIAward::OnInit() {
  // Claim goes through Back, which refuses while an ad is busy. The single button below closes
  // directly, as no ad is offered beside it.
  PressButton::Bind(img_claim, txt_claim, PressButton::kYellow304, [this] { Back(); });
  _video.Bind(img_video, go_video, PressButton::kGreen304,
              [this] { _video.Watch([this](AdOutcome outcome) { OnVideoEnd(outcome); }); });
  PressButton::Bind(img_get, txt_get, PressButton::kGreen304, [this] { OnHideSelf(); });
}

void UIAward::OnShow() {
  // Without this reset, a screen shown again after a doubled award would double the next one too.
  _mult = 1;
  UIAwardItem::FillRow(go_award, _awardList);
  EffectHelperManager::TurnHalo(img_guang);
  go_btns->SetActive(_canDouble);
  img_get->SetActive(!_canDouble);
  _video.CheckVideo();
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_GetAward);
}

void UIAward::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_video->SetText(Localized(CommonText::kMultiply, kVideoMult));
  txt_claim->SetText(Localized(CommonText::kClaim));
  txt_get->SetText(Localized(CommonText::kClaim));
}

void UIAward::OnHide() {
  _video.Cancel();
  img_guang->KillTweens();
  // Without the choice, the list was granted before the screen opened, and a grant here would pay
  // it twice. With it, 100 gold and a _mult of 2 pay 200.
  if (_canDouble) AwardManager::Instance().AddAward(_awardList, _mult);
  // Called after the grant, so the callback finds the award already added.
  if (_onPaid) _onPaid();
  QuickUIManager::Instance().ShowGoldAni(_awardList, _mult);
}

void UIAward::Back() {
  // Closing now would cancel the ad in OnHide and pay only the single award.
  if (!_video.IsBusy()) OnHideSelf();
}

void UIAward::OnVideoEnd(AdOutcome outcome) {
  // The screen stays open, so the player can still claim or try again. Outcomes other than this
  // and Rewarded close it with _mult at 1, which pays the plain award.
  if (outcome == AdOutcome::ClosedEarly) return;
  if (outcome == AdOutcome::Rewarded) _mult = kVideoMult;
  OnHideSelf();
}

}  // namespace tavinore
