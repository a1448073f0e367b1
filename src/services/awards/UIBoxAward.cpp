/*
 * Plays a chest opening and then offers the contents for claiming. SetParams has to come before
 * the screen is shown, because Open reads the clip name and the awards from the fields as soon as
 * OnShow starts it. The claim button only closes the screen; the flight of the gold starts from
 * OnHide.
 */
#include "services/awards/UIBoxAward.h"

#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "app/ui/QuickUIManager.h"
#include "framework/audio/AudioManager.h"
#include "services/awards/UIAwardItem.h"

namespace tavinore {

namespace {

constexpr float kRiseFrom = 100;
constexpr float kRiseTo = 375;
constexpr Seconds kRiseTime = 200ms;

}  // namespace

UIBoxAward::UIBoxAward() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Task/UI/BoxAwardView.prefab") {}

void UIBoxAward::SetParams(std::string aniName, std::vector<AwardItem> awardList) {
  _aniName = std::move(aniName);
  _awardList = std::move(awardList);
}

void UIBoxAward::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(sp_box, "root/@sp_box");
  Bind(img_claim, "root/@img_claim");
  Bind(txt_claim, "root/@img_claim/@txt_claim");
  Bind(go_award, "@go_award");
}

void UIBoxAward::OnInit() {
  NeedAnimationIn = false;
  PressButton::Bind(img_claim, txt_claim, PressButton::kGreen, [this] { OnHideSelf(); });
}

void UIBoxAward::OnShow() {
  RunWhileShown(Open());
}

void UIBoxAward::RefreshText() {
  txt_claim->SetText(Localized(CommonText::kClaim));
}

void UIBoxAward::OnHide() {
  QuickUIManager::Instance().ShowGoldAni(_awardList, 1);
}

Task<> UIBoxAward::Open() {
  // A finished run leaves both active, so a view that is shown again has to hide them first.
  img_claim->SetActive(false);
  go_award->SetActive(false);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_OpenBox);
  // The wait is as long as the chosen clip, so the awards stay hidden until the chest has opened.
  co_await Delay(sp_box->Play(_aniName).Duration());

  UIAwardItem::FillRow(go_award, _awardList);
  go_award->SetActive(true);
  // The row starts at 100 and climbs to 375 in 200 ms. The wait below has the same length, so the
  // claim button appears as the row arrives.
  go_award->MoveLocalY(kRiseTo, kRiseTime).From(kRiseFrom).SetEase(Ease::Linear);
  co_await Delay(kRiseTime);
  img_claim->SetActive(true);
}

}  // namespace tavinore
