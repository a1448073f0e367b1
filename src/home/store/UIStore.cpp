#include "home/store/UIStore.h"

#include "app/GameEvents.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/ui/PressButton.h"
#include "framework/FrameworkConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/UIBottomMenu.h"
#include "home/settings/UIGameSet.h"
#include "home/store/StoreConfig.h"
#include "home/store/UIFreeGold.h"

namespace tavinore {

namespace {

constexpr int kCostText = 100079;
constexpr int kTitleText = 100083;
constexpr int kGreetingText = 113001;

constexpr PressButton::Look kOfferButton{StoreConfig::Btn_Normal_Lv, StoreConfig::Btn_Press_Lv, 5};
constexpr float kCellHeight = 171;
constexpr float kMoveInFrom = 800;

constexpr Seconds kOfferDelay = 500ms;

// Over home only, when the player has left the page for another of home's: one who leaves home meanwhile has
// gone elsewhere.
Task<> OfferFreeGold(bool overHome) {
  co_await Delay(kOfferDelay);
  if (overHome && !UIManager::Instance().IsViewShow<UIBottomMenu>()) co_return;
  if (StoreConfig::FreeGoldOffer()) UIManager::Instance().ShowUI<UIFreeGold>();
}

}  // namespace

UIStoreItem::UIStoreItem(Ref<Node> root) : CompBase(std::move(root)) {
  PressButton::Bind(Find<Image>("@img_video"), Find("@go_video"), kOfferButton,
                    [] { UIManager::Instance().ShowUI<UIFreeGold>(); });
}

void UIStoreItem::SetData(const gameconf::StoreConfDefine& conf) {
  txt_freeGold->SetNumber(StoreConfig::GoldOf(conf));
  txt_freeCost->SetText(Localized(kCostText));
  txt_free->SetText(Localized(CommonText::kFree));
}

UIStore::UIStore() : UIBase(UILayer::Normal, "Assets/AssetPackage/Game/Store/UI/StoreView.prefab") {}

void UIStore::InitFindChildren() {
  Bind(txt_gold, "topLeft/@txt_gold");
  Bind(btn_set, "topRight/@btn_set");
  Bind(txt_title, "@txt_title");
  Bind(txt_greeting, "@txt_greeting");
  Bind(es_store, "@es_store");
  Bind(go_item, "@es_store/@go_item");
}

void UIStore::OnInit() {
  GuiExtension::AddClickEvent(btn_set, [] { UIManager::Instance().ShowUI<UIGameSet>(); });
  _scroll.Attach(es_store, go_item,
                 {.count = [this] { return static_cast<int>(storeList.size()); },
                  .size = [](int) { return kCellHeight; },
                  .fill = [this](UIStoreItem& item, int index) { item.SetData(*storeList.at(index)); }});
}

void UIStore::OnShow() {
  const UIManager& ui = UIManager::Instance();
  if (!ui.IsViewShow<UIBottomMenu>()) {
    OnHideSelf();
    OfferFreeGold(false);
    return;
  }
  // Opened by another screen, the page must still be one that the home tab leads away from.
  UIBottomMenu& menu = *ui.GetUIScript<UIBottomMenu>();
  if (menu.IsSelected(HomeType::Home)) menu.UpdateLayer(HomeType::Store);

  ListenWhileShown(Events::Update_PlayerInfo, [this] { UpdateGold(); });
  UpdateList();
  UpdateGold();
  MoveIn();
}

// Left for another page of home, the page offers free gold once more. When home itself goes, the menu takes
// its pages along, and the offer would cover wherever the player went.
void UIStore::OnHide() {
  if (UIManager::Instance().IsViewShow<UIBottomMenu>()) OfferFreeGold(true);
}

void UIStore::Back() {
  EventManager::Instance().DispatchEvent(Events::Convert_Home_Page, HomeType::Home);
  OnHideSelf();
}

void UIStore::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_greeting->SetText(Localized(kGreetingText));
  es_store->RefreshActive();
}

void UIStore::UpdateList() {
  storeList.clear();
  if (const auto* offer = StoreConfig::FreeGoldOffer()) storeList.push_back(offer);
  es_store->Reload();
}

void UIStore::UpdateGold() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
}

void UIStore::MoveIn() {
  for (const auto& [view, index] : es_store->ActiveCells()) {
    view->SetAlpha(0);
    view->MoveLocalX(0, EffectConfig::ListItemMoveDt)
        .From(kMoveInFrom)
        .SetDelay(EffectConfig::ListItemDelayDt * index)
        .OnStart([view] { view->SetAlpha(1); });
  }
}

}  // namespace tavinore
