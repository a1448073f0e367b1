/*
 * Runs the dialog that sells one unit of a prop. SetParams picks the prop and its price row,
 * OnShow fills in the view, and then either button leads to Deliver: the gold button once the cost
 * is paid, the video button once the ad is rewarded. The texts, icon and ad event come from a
 * small offer table, while the gold price comes from the config row.
 */
#include "services/props/UIBuyProp.h"

#include <algorithm>
#include <array>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/ui/PressButton.h"
#include "app/ui/QuickUIManager.h"
#include "app/utils/Require.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/store/UIStore.h"
#include "services/online/PointManager.h"
#include "services/props/PropManager.h"

namespace tavinore {

namespace {

constexpr int kRefreshTitleText = 100060;
constexpr int kBombTitleText = 100088;
constexpr int kContentText = 100061;
constexpr int kTooLittleGoldText = 100089;

struct Offer {
  int propid;
  int titleText;
  std::string_view icon;
  std::string_view adEvent;
};

// Rows are found by propid, so their order doesn't matter. A further prop on sale needs a row here
// as well as a price in the config.
constexpr std::array kOffers{
    Offer{PropId::RefreshPropId, kRefreshTitleText, "Assets/AssetPackage/Game/BuyProp/Image/dj_sj.png",
          PointEnum::RewardAD_Reflash_Times},
    Offer{PropId::BooomPropId, kBombTitleText, "Assets/AssetPackage/Game/BuyProp/Image/dj_sj2.png",
          PointEnum::RewardAD_Bomb_Times},
};

// The result points into a constant array, so it stays valid for the whole run and may be kept in
// a callback. Null means that the prop has no row.
const Offer* FindOffer(int propid) {
  const auto* offer = std::ranges::find(kOffers, propid, &Offer::propid);
  return offer == kOffers.end() ? nullptr : offer;
}

}  // namespace

UIBuyProp::UIBuyProp() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/BuyProp/UI/BuyPropView.prefab") {}

// Has to run before the dialog is shown, since OnShow requires the price row. The lookup may find
// none, and that is only checked there.
void UIBuyProp::SetParams(int propid) {
  _propid = propid;
  _propConf = ConfigManager::Instance().GetPropConfByPropId(propid);
}

void UIBuyProp::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(txt_gold, "top/Image (1)/@txt_gold");
  Bind(btn_addGold, "top/Image (1)/@btn_addGold");
  Bind(txt_title, "root/@txt_title");
  Bind(btn_close, "root/@btn_close");
  Bind(txt_content, "root/@txt_content");
  Bind(img_video, "root/@img_video");
  Bind(go_video, "root/@img_video/@go_video");
  Bind(txt_free, "root/@img_video/@go_video/@txt_free");
  Bind(img_exchange, "root/@img_exchange");
  Bind(go_exchange, "root/@img_exchange/@go_exchange");
  Bind(txt_exchange, "root/@img_exchange/@go_exchange/@txt_exchange");
  Bind(img_icon, "root/Image (1)/@img_icon");
}

void UIBuyProp::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  GuiExtension::AddClickEvent(btn_addGold, [] { UIManager::Instance().ShowUI<UIStore>(); });
  // The gold button is wrapped in UnlessBusy, so that a purchase can't run while the video button
  // is busy with an ad and deliver a second time.
  PressButton::Bind(img_exchange, go_exchange, PressButton::kYellowSmall,
                    _video.UnlessBusy([this] { OnBtnExchange(); }));
  _video.Bind(img_video, go_video, PressButton::kGreenSmall, [this] { OnBtnVideo(); });
  // Gold can change while the dialog is open, for instance after a visit to the store, so the
  // shown amount follows the event.
  Listen(Events::Update_PlayerInfo, [this] { UpdateGold(); });
}

void UIBuyProp::OnShow() {
  Require(_propConf != nullptr, "the prop has no price");
  txt_exchange->SetNumber(_propConf->exchangeCost);
  // A prop without an offer keeps the icon that the view already has; the title is treated the
  // same way in RefreshText.
  if (const Offer* offer = FindOffer(_propid)) img_icon->SetSprite(offer->icon);
  UpdateGold();
  _video.CheckVideo();
}

void UIBuyProp::RefreshText() {
  if (const Offer* offer = FindOffer(_propid)) txt_title->SetText(Localized(offer->titleText));
  txt_content->SetText(Localized(kContentText));
  txt_free->SetText(Localized(CommonText::kFree));
}

void UIBuyProp::UpdateGold() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
}

void UIBuyProp::OnBtnExchange() {
  // CostGold both checks and takes the gold, so delivery hangs on its result. On false the dialog
  // stays open with a tip.
  if (PlayerInfoManager::Instance().CostGold(_propConf->exchangeCost)) {
    Deliver();
  } else {
    QuickUIManager::Instance().ShowTips(kTooLittleGoldText);
  }
}

void UIBuyProp::OnBtnVideo() {
  // The offer is looked up at the tap and captured, so the logged event belongs to the prop shown
  // then. Any outcome other than Rewarded leaves the dialog open and gives nothing.
  _video.Watch(
      [this](AdOutcome outcome) {
        if (outcome == AdOutcome::Rewarded) Deliver();
      },
      [offer = FindOffer(_propid)] {
        if (offer) PointManager::Instance().LogEvent(offer->adEvent);
      });
}

// Shared by both ways of paying. The prop is added, and thereby saved, before the dialog hides.
void UIBuyProp::Deliver() {
  PropManager::Instance().AddPropCnt(_propid, 1);
  OnHideSelf();
}

}  // namespace tavinore
