/*
 * Runs the dialog that pays out gold for a watched ad. OnInit fetches the offer once and ties the
 * video button to OnBtnVideo; the texts and the payout both read that offer. Each showing starts
 * the halo and checks the video, and hiding stops both.
 */
#include "home/store/UIFreeGold.h"

#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/utils/Require.h"
#include "framework/ui/ViewExtensions.h"
#include "home/store/StoreConfig.h"
#include "services/awards/AwardManager.h"
#include "services/effects/EffectHelperManager.h"
#include "services/online/PointEnum.h"
#include "services/online/PointManager.h"

namespace tavinore {

namespace {

constexpr int kTitleText = 100074;
constexpr int kTipText = 113002;

}  // namespace

UIFreeGold::UIFreeGold()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/FreeGold/UI/FreeGoldView.prefab") {}

void UIFreeGold::InitFindChildren() {
  Bind(btn_close, "root/@btn_close");
  Bind(txt_title, "root/@txt_title");
  Bind(txt_tip, "root/@txt_tip");
  Bind(img_guang, "root/@img_guang");
  Bind(img_video, "root/@img_video");
  Bind(go_content, "root/@img_video/@go_content");
  Bind(txt_gold, "root/@img_video/@go_content/@txt_gold");
}

void UIFreeGold::OnInit() {
  _offer = StoreConfig::FreeGoldOffer();
  // A null offer must not get past this point, since RefreshText and the ad callback dereference
  // _offer unchecked.
  Require(_offer != nullptr, "the store offers no free gold");
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  _video.Bind(img_video, go_content, PressButton::kGreen, [this] { OnBtnVideo(); });
}

void UIFreeGold::OnShow() {
  EffectHelperManager::TurnHalo(img_guang);
  _video.CheckVideo();
}

// The callback given to Watch captures this page, so the video is cancelled together with the
// halo's tweens.
void UIFreeGold::OnHide() {
  img_guang->KillTweens();
  _video.Cancel();
}

void UIFreeGold::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_tip->SetText(Localized(kTipText));
  txt_gold->SetText(Localized(CommonText::kCount, StoreConfig::GoldOf(*_offer)));
}

void UIFreeGold::OnBtnVideo() {
  // Logged on the press, before the outcome is known, so it counts attempts rather than rewards.
  PointManager::Instance().LogEvent(PointEnum::RewardAD_FreeCoin_Times);
  _video.Watch([this](AdOutcome outcome) {
    // Any other outcome pays nothing and leaves the dialog open.
    if (outcome != AdOutcome::Rewarded) return;
    AwardManager::Instance().ShowAward(_offer->award, false, true);
    OnHideSelf();
  });
}

}  // namespace tavinore
