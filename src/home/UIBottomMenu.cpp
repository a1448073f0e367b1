/*
 * Runs the tab bar: a press or a Convert_Home_Page event reaches OnConvertHomePage, which opens
 * the leaderboard or starts SwitchTab. SwitchTab marks the tab first, plays the door for a second,
 * then shows the new page and hides the old one. UpdateLayer keeps the present and the previous
 * tab, from which the pages to change are chosen, and _isPlay turns away requests while the door
 * moves. Home has no page of its own here; choosing it just removes the one that was open.
 */
#include "home/UIBottomMenu.h"

#include <array>

#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/HomeConfig.h"
#include "home/dialogs/UIExit.h"
#include "home/dialogs/UINoWeb.h"
#include "home/store/UIStore.h"
#include "home/task/TaskManager.h"
#include "home/task/UITask.h"
#include "services/ThirdManager.h"
#include "services/online/GameServiceManager.h"

namespace tavinore {

namespace {

constexpr int kTaskText = 100116;
constexpr int kStoreText = 100117;

constexpr std::string_view kSelectedColor = "#EBC381";
constexpr std::string_view kIdleColor = "#6B331F";

constexpr Seconds kDoorTime = 1s;

struct DoorSound {
  std::string_view path;
  Seconds delay;
  float pitch;
};

// The last sound starts at 700 ms, within the door's one second.
constexpr std::array kDoorSounds{
    DoorSound{MusicConfig::Audio_Door, 200ms, 2},
    DoorSound{MusicConfig::Audio_DoorClose, 500ms, 1.5F},
    DoorSound{MusicConfig::Audio_DoorOpen, 700ms, 1.5F},
};

// Takes the sound by value: the coroutine keeps its own copy across the wait, after the caller's
// loop has moved on.
Task<> PlayLater(DoorSound sound) {
  co_await Delay(sound.delay);
  AudioManager::Instance().PlayEffect(sound.path, false, sound.pitch);
}

void ShowRank() {
  if (ThirdManager::Instance().CheckSocket()) {
    GameServiceManager::Instance().ShowRankUI();
  } else {
    UIManager::Instance().ShowUI<UINoWeb>();
  }
}

}  // namespace

UIBottomMenu::UIBottomMenu()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Home/UI/BottomMenuView.prefab") {}

void UIBottomMenu::InitFindChildren() {
  Bind(go_bottomBtns, "@go_bottom/@go_bottomBtns");
  Bind(btn_home, "@go_home/@btn_home");
  Bind(txt_home, "@go_home/@txt_home");
  Bind(btn_rank, "@go_rank/@btn_rank");
  Bind(txt_rank, "@go_rank/@txt_rank");
  Bind(btn_task, "@go_task/@btn_task");
  Bind(txt_task, "@go_task/@txt_task");
  Bind(img_taskDot, "@go_task/@img_taskDot");
  Bind(btn_shop, "@go_shop/@btn_shop");
  Bind(txt_shop, "@go_shop/@txt_shop");
  Bind(sp_door, "@sp_door");
  Bind(sp_floor, "@sp_floor");
}

void UIBottomMenu::OnInit() {
  // Makes IsViewCanBack false for the menu even while it is shown.
  CanBack = false;
  // Rank is left out because it opens the leaderboard and is never marked as chosen. RefreshText
  // and DrawTab rely on the labels bound before this.
  _tabs = {
      {HomeType::Home, {btn_home, txt_home, HomeConfig::Home_Selected, HomeConfig::Home_NoSelected}},
      {HomeType::Task, {btn_task, txt_task, HomeConfig::Task_Selected, HomeConfig::Task_NoSelected}},
      {HomeType::Store, {btn_shop, txt_shop, HomeConfig::Store_Selected, HomeConfig::Store_NoSelected}},
  };
  for (const auto& [type, tab] : _tabs) {
    GuiExtension::AddClickEventWithoutEffect(tab.button, [this, type] { OnConvertHomePage(type); });
    DrawTab(type, false);
  }
  GuiExtension::AddClickEventWithoutEffect(btn_rank, [this] { OnConvertHomePage(HomeType::Rank); });
}

void UIBottomMenu::OnShow() {
  _isPlay = false;
  ListenWhileShown(Events::Update_Task_Process, [this] { OnUpdateTaskInfo(); });
  ListenWhileShown(Events::Convert_Home_Page, [this](HomeType type) { OnConvertHomePage(type); });
  OnUpdateTaskInfo();
  // Marks home without the door. OnHide has already hidden the pages, so none needs closing here.
  UpdateLayer(HomeType::Home);
  Root()->SetSiblingIndex(0);  // Under every dialog.
}

// The tree event's dialogs lead away from home whatever page is open, and a page left behind would cover the
// game.
void UIBottomMenu::OnHide() {
  UIManager::Instance().HideUI<UITask>();
  UIManager::Instance().HideUI<UIStore>();
}

void UIBottomMenu::RefreshText() {
  txt_home->SetText(Localized(CommonText::kHome));
  txt_rank->SetText(Localized(CommonText::kRank));
  txt_task->SetText(Localized(kTaskText));
  txt_shop->SetText(Localized(kStoreText));
}

void UIBottomMenu::Back() {
  UIManager::Instance().ShowUI<UIExit>();
}

void UIBottomMenu::OnConvertHomePage(HomeType type) {
  // Drops the request, not just delays it; this covers the rank button and the event too.
  if (_isPlay) return;
  if (type == HomeType::Rank) {
    ShowRank();
  } else if (_tabs.contains(type)) {
    SwitchTab(type);
  }
}

// Runs on if the menu hides meanwhile, so that the old page still goes.
Task<> UIBottomMenu::SwitchTab(HomeType type) {
  UpdateLayer(type);
  // Copied before the wait, because a hide and a new show meanwhile would run UpdateLayer and
  // overwrite _lastType.
  const HomeType left = _lastType;
  sp_floor->Play("show2");
  go_bottomBtns->SetParent(sp_floor->FindFirst<Image>());

  _isPlay = true;
  sp_door->Play("show1");
  sp_door->SetActive(true);
  for (const DoorSound& sound : kDoorSounds) PlayLater(sound);
  co_await Delay(kDoorTime);
  _isPlay = false;

  UIManager& ui = UIManager::Instance();
  // Reads _type after the wait, so the page follows the tab marked now. A menu hidden meanwhile
  // opens no page.
  if (IsShown() && _type == HomeType::Task) co_await ui.ShowUI<UITask>();
  if (IsShown() && _type == HomeType::Store) co_await ui.ShowUI<UIStore>();
  // The new page is up before the old one goes, so home does not show between them. From home, or
  // when the same tab was chosen again, nothing is hidden.
  if (left == HomeType::Task) ui.HideUI<UITask>();
  if (left == HomeType::Store) ui.HideUI<UIStore>();
}

void UIBottomMenu::UpdateLayer(HomeType type) {
  // Going from Home to Task leaves _lastType at Home. Choosing Task again makes it Null, which
  // DrawTab does not find, so the chosen tab is not redrawn as idle.
  _lastType = _type == type ? HomeType::Null : _type;
  _type = type;
  DrawTab(_type, true);
  DrawTab(_lastType, false);
}

void UIBottomMenu::DrawTab(HomeType type, bool selected) {
  const auto found = _tabs.find(type);
  if (found == _tabs.end()) return;
  const Tab& tab = found->second;
  // The chosen tab cannot be pressed again, though the event can still name it.
  tab.button->SetInteractable(!selected);
  tab.button->SetNativeSprite(selected ? tab.selected : tab.notSelected);
  tab.label->SetColor(Color::Parse(selected ? kSelectedColor : kIdleColor));
  tab.label->SetOutlineEnabled(selected);
}

void UIBottomMenu::OnUpdateTaskInfo() {
  // One dot stands for both kinds of award, so it goes only when neither is waiting.
  img_taskDot->SetActive(TaskManager::Instance().CheckBoxAward() || TaskManager::Instance().IsTaskAward());
}

}  // namespace tavinore
