/*
 * Lists other games, each with a button to its store page. Every showing starts LoadGames, which
 * waits for the configuration and passes the result to SetGames. SetGames stores and sorts the
 * games, switches the empty notice and reloads the list, whose callbacks then read gameList.
 */
#include "home/dialogs/UIMoreGame.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "framework/ui/ViewExtensions.h"
#include "home/dialogs/GoogleUtils.h"

namespace tavinore {

namespace {

constexpr int kTitleText = 100051;
constexpr int kDownloadText = 113003;
constexpr int kEmptyText = 113004;

constexpr float kCellHeight = 246;

}  // namespace

UIGameItem::UIGameItem(Ref<Node> root) : CompBase(std::move(root)) {
  // The handler is bound once but reads _conf when pressed, so an item given new data opens the
  // page of the game it shows now. It captures this, so the item must stay at its address.
  PressButton::Bind(img_download, txt_download,
                    PressButton::Look{MoreGameConfig::Btn_Normal, MoreGameConfig::Btn_Press},
                    [this] { GoogleUtils::OpenGoogleStorePackge(_conf.packageName); });
}

void UIGameItem::SetData(const gameconf::GameListDefine& conf) {
  // Kept as a copy, so the button doesn't depend on the list's own rows, which SetGames replaces.
  _conf = conf;
  txt_name->SetText(conf.name);
  txt_content->SetText(Localized(conf.content));
  txt_download->SetText(Localized(kDownloadText));
  img_icon->SetNativeSprite(std::string(MoreGameConfig::IconFolder) + conf.iconPath);
}

UIMoreGame::UIMoreGame()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/MoreGame/UI/MoreGameView.prefab") {}

void UIMoreGame::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(btn_close, "root/@btn_close");
  Bind(es_gameList, "root/@es_gameList");
  Bind(go_item, "root/@es_gameList/@go_item");
  Bind(go_empty, "root/@go_empty");
  Bind(txt_empty, "root/@go_empty/@txt_empty");
}

void UIMoreGame::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  _scroll.Attach(es_gameList, go_item,
                 {.count = [this] { return static_cast<int>(gameList.size()); },
                  .size = [](int) { return kCellHeight; },
                  .fill = [this](UIGameItem& item, int index) { item.SetData(gameList.at(index)); }});
}

void UIMoreGame::OnShow() {
  // The games may arrive after the dialog has appeared, so nothing here may assume that the list
  // is filled.
  RunWhileShown(LoadGames());
}

void UIMoreGame::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_empty->SetText(Localized(kEmptyText));
}

Task<> UIMoreGame::LoadGames() {
  SetGames(co_await ConfigManager::Instance().GetGameListConf());
}

void UIMoreGame::SetGames(std::vector<gameconf::GameListDefine> games) {
  gameList = std::move(games);
  // Sort values 3, 1, 2 are shown as 1, 2, 3. The sort isn't stable, so games with equal values
  // have no fixed order among themselves.
  std::ranges::sort(gameList, {}, &gameconf::GameListDefine::sort);
  go_empty->SetActive(gameList.empty());
  // Comes last, because the reload has to see the new count and order.
  es_gameList->Reload();
}

}  // namespace tavinore
