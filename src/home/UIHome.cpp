/*
 * Fills the home screen and keeps it up to date while it is shown. OnShow starts Open, which keeps
 * the view inactive until start-up has finished, then registers the event handlers, starts the
 * one-second timer and draws each part once. After that the events redraw single parts, while
 * OnSecond moves the countdowns and checks for expiry. The timers and the lucky button's tween are
 * not tied to the shown state by UIBase, so OnHide has to stop them itself. The bottom menu comes
 * and goes with this screen.
 */
#include "home/UIHome.h"

#include <cmath>

#include "app/GameEvents.h"
#include "app/flow/HotUpdateMain.h"
#include "app/flow/InitManager.h"
#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/TimeUtils.h"
#include "framework/LogManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/UIBottomMenu.h"
#include "home/collect/CollectManager.h"
#include "home/collect/UICollect.h"
#include "home/dialogs/UIExit.h"
#include "home/dialogs/UIMoreGame.h"
#include "home/dialogs/UINoWeb.h"
#include "home/gift/DailyGiftManager.h"
#include "home/gift/UIDailyGift.h"
#include "home/lucky/LuckyManager.h"
#include "home/lucky/UILucky.h"
#include "home/settings/UIGM.h"
#include "home/settings/UIGameSet.h"
#include "home/star/GameStarManager.h"
#include "services/ThirdManager.h"
#include "tree/event/TreeManager.h"
#include "tree/ui/UITreeTip.h"

namespace tavinore {

namespace {

constexpr int kClockText = 100035;
constexpr int kSpareActivityText = 100104;
constexpr int kTreeText = 100105;
constexpr int kLockText = 100106;
constexpr int kCollectText = 100109;

constexpr const char* kSecondTimer = "home_timer";
constexpr const char* kLuckyTimer = "home_luckyAni";
constexpr float kLuckyTurn = -180;
// With the rest of 500 ms, a half turn begins about every 3.5 seconds.
constexpr Seconds kLuckyTurnTime = 3s;
constexpr Seconds kLuckyRest = 500ms;

template <class Screen>
void OpenOnClick(const Ref<Node>& button) {
  GuiExtension::AddClickEvent(button, [] { UIManager::Instance().ShowUI<Screen>(); });
}

void OnBtnAddGold() {
  // Goes through the event so that UIBottomMenu marks the tab and plays the door, as for a press
  // on the store tab. Nothing happens while the door is already moving.
  EventManager::Instance().DispatchEvent(Events::Convert_Home_Page, HomeType::Store);
}

void ToggleDeveloperPanel() {
  UIManager& ui = UIManager::Instance();
  if (ui.IsViewShow<UIGM>()) {
    ui.HideUI<UIGM>();
  } else {
    ui.ShowUI<UIGM>();
  }
}

}  // namespace

UIHome::UIHome() : UIBase(UILayer::Normal, "Assets/AssetPackage/Game/Home/UI/HomeView.prefab") {}

void UIHome::InitFindChildren() {
  Bind(btn_set, "topRight/@btn_set");
  Bind(btn_collect, "topRight/@btn_collect");
  Bind(txt_collect, "topRight/@btn_collect/Image (2)/@txt_collect");
  Bind(btn_addGold, "topLeft/@btn_addGold");
  Bind(txt_gold, "topLeft/@btn_addGold/@txt_gold");
  Bind(btn_lucky, "topLeft/@go_lucky/@btn_lucky");
  Bind(img_luckyDot, "topLeft/@go_lucky/@img_luckyDot");
  Bind(img_luckyTime, "topLeft/@go_lucky/@img_luckyTime");
  Bind(txt_luckyTime, "topLeft/@go_lucky/@img_luckyTime/@txt_luckyTime");
  Bind(go_gift, "topLeft/@go_gift");
  Bind(btn_gift, "topLeft/@go_gift/@btn_gift");
  Bind(txt_giftTime, "topLeft/@go_gift/@img_giftTime/@txt_giftTime");
  Bind(btn_more, "topLeft/@btn_more");
  Bind(img_logo, "root/@img_logo");
  Bind(txt_activityName, "root/@go_activity/@go_activity1/@txt_activityName");
  Bind(go_activity2, "root/@go_activity/@go_activity2");
  Bind(btn_activity2, "root/@go_activity/@go_activity2/@btn_activity2");
  Bind(txt_activityName2, "root/@go_activity/@go_activity2/@txt_activityName2");
  Bind(txt_activityTime2, "root/@go_activity/@go_activity2/@txt_activityTime2");
  Bind(img_activity2Dot, "root/@go_activity/@go_activity2/@img_activity2Dot");
  Bind(btn_play, "bottom/Image/@go_play/@btn_play");
  Bind(txt_play, "bottom/Image/@go_play/@btn_play/@txt_play");
  Bind(txt_lock, "top/@go_lock/@txt_lock");
  Bind(btn_gm, "top/@btn_gm");
  // Both parts are made here because they need the placed view. If the screen was destroyed and is
  // set up again, emplace replaces them with parts over the new view.
  _levelBar.emplace(Root()->Find("top/@go_head"));
  _starPanel.emplace(Root());
}

void UIHome::OnInit() {
  GuiExtension::AddClickEvent(btn_play, [] { SceneManager::Instance().GoGame(GameMode::Normal); });
  GuiExtension::AddClickEvent(btn_activity2, [this] { OnBtnTree(); });
  OpenOnClick<UILucky>(btn_lucky);
  OpenOnClick<UIDailyGift>(btn_gift);
  OpenOnClick<UICollect>(btn_collect);
  OpenOnClick<UIMoreGame>(btn_more);
  OpenOnClick<UIGameSet>(btn_set);
  GuiExtension::AddClickEvent(btn_addGold, OnBtnAddGold);
  GuiExtension::AddClickEvent(btn_gm, ToggleDeveloperPanel);
  // OnInit runs once for a view, so the option is read at set-up and not on later shows.
  btn_gm->SetActive(HotUpdateMain::Options().developer);
}

void UIHome::OnShow() {
  // OnShow cannot wait, so the waiting part runs as a task that ends if the screen hides first.
  RunWhileShown(Open());
}

Task<> UIHome::Open() {
  LogManager::Instance().Log("Init Home Finish:{}", TimeUtils::GetTimeMilliSeconds());
  // Hides the nodes only; the screen still counts as shown, so IsShown holds and RunWhileShown
  // keeps this task.
  Root()->SetActive(false);
  co_await WaitUntil([] { return InitManager::Instance().InitFinish; });
  LogManager::Instance().Log("ShowHome Finish:{}", TimeUtils::GetTimeMilliSeconds());
  Root()->SetActive(true);
  // The RefreshText that Show ran may have returned early, before there were texts, so it is
  // repeated here.
  RefreshText();

  // Registered after the wait, so no update is drawn before start-up has finished.
  // ListenWhileShown drops the handlers on hide, and the next show adds them afresh.
  ListenWhileShown(Events::Update_PlayerInfo, [this] { UpdateGold(); });
  ListenWhileShown(Events::Update_LuckyInfo, [this] { OnUpdateLuckyInfo(); });
  ListenWhileShown(Events::Update_DailyGift_Process, [this] { OnUpdateDailyGiftInfo(); });
  ListenWhileShown(Events::Update_Level_Process, [this] { _levelBar->UpdateLevel(); });
  ListenWhileShown(Events::Update_Tree_Process, [this] { OnUpdateTreeInfo(); });
  ListenWhileShown(Events::Update_Collect_Process, [this] { OnUpdateCollectInfo(); });
  TimerManager::Instance().Add(kSecondTimer, 1s, [this] { OnSecond(); }, TimerManager::kRepeat);
  TurnLuckyButton();
  // The timer's first tick comes a second later; without this call the countdowns would show old
  // text until then.
  OnSecond();

  // The events tell only of later changes, so the present state is drawn once by hand.
  UpdateGold();
  OnUpdateLuckyInfo();
  OnUpdateDailyGiftInfo();
  _starPanel->UpdateStarInfo();
  _levelBar->UpdateLevel();
  OnUpdateTreeInfo();
  OnUpdateCollectInfo();
  RunWhileShown(_starPanel->PopSaveData());
  // Not awaited: Open has nothing left to do once the menu is on its way.
  UIManager::Instance().ShowUI<UIBottomMenu>();
}

void UIHome::OnHide() {
  TimerManager::Instance().Remove(kSecondTimer);
  // The lucky button is either turning or resting, so both the rest timer and the tween must be
  // stopped. Stopping one alone could let the cycle go on with the screen hidden.
  TimerManager::Instance().Remove(kLuckyTimer);
  _luckyTurn.Kill();
  _starPanel->CloseAward();
  UIManager::Instance().HideUI<UIBottomMenu>();
}

void UIHome::Back() {
  // The view is inactive while Open waits, so the back key does nothing until start-up has
  // finished.
  if (Root()->IsActive()) UIManager::Instance().ShowUI<UIExit>();
}

void UIHome::RefreshText() {
  // Until the start-up has finished there may be no text table.
  if (!InitManager::Instance().InitFinish) return;
  txt_play->SetText(Localized(CommonText::kPlay));
  txt_collect->SetText(Localized(kCollectText));
  txt_activityName->SetText(Localized(kSpareActivityText));
  txt_activityName2->SetText(Localized(kTreeText));
  txt_lock->SetText(Localized(kLockText));
  _starPanel->RefreshText();
}

// Keeps itself going: the tween's end adds a timer that fires once, and that calls this method
// again until OnHide stops it.
void UIHome::TurnLuckyButton() {
  // Keeps the angle from growing without end over a long stay: -540 becomes -180, which looks the
  // same.
  btn_lucky->SetLocalRotation(std::fmod(btn_lucky->LocalRotation(), 360.0F));
  _luckyTurn = btn_lucky->RotateBy(kLuckyTurn, kLuckyTurnTime).OnComplete([this] {
    TimerManager::Instance().Add(kLuckyTimer, kLuckyRest, [this] { TurnLuckyButton(); }, 1);
  });
}

void UIHome::OnSecond() {
  using TimeUtils::TwoDigits;
  const TimeUtils::TimeParts left(TimeUtils::GetTorrowTimeSpan());
  // One text serves both countdowns, so they cannot differ by a second.
  const std::string untilMidnight =
      Localized(kClockText, TwoDigits(left.hours), TwoDigits(left.minutes), TwoDigits(left.seconds));
  txt_giftTime->SetText(untilMidnight);
  txt_luckyTime->SetText(untilMidnight);
  _starPanel->UpdateStarTime();
  UpdateTreeTime();

  DailyGiftManager::Instance().CheckExpired();
  LuckyManager::Instance().CheckExpired();
  // The reset comes before the redraw, so the panel shows the new data and not the expired data.
  if (GameStarManager::Instance().CheckExpired()) {
    GameStarManager::Instance().ResetGameStarData();
    _starPanel->UpdateStarInfo();
  }
}

void UIHome::OnBtnTree() {
  // The button stays visible until the next OnUpdateTreeInfo, so the event may have closed by the
  // time it is pressed.
  if (!TreeManager::Instance().IsOpen()) return;
  if (ThirdManager::Instance().CheckSocket()) {
    SceneManager::Instance().HomeToTree();
  } else {
    UIManager::Instance().ShowUI<UINoWeb>(false);
  }
}

void UIHome::UpdateGold() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
}

void UIHome::OnUpdateLuckyInfo() {
  const bool usedUp = LuckyManager::Instance().IsLuckyFinish();
  // The countdown and the dot take turns: the time shows once the turns are used up, the dot while
  // some are left.
  img_luckyTime->SetActive(usedUp);
  img_luckyDot->SetActive(!usedUp);
}

void UIHome::OnUpdateDailyGiftInfo() {
  go_gift->SetActive(DailyGiftManager::Instance().CanGetAward());
}

void UIHome::OnUpdateCollectInfo() {
  btn_collect->SetActive(CollectManager::Instance().ExistCollect());
}

void UIHome::OnUpdateTreeInfo() {
  TreeManager& tree = TreeManager::Instance();
  const TreeInfo& info = tree.GetInfo();
  const bool open = tree.IsOpen();
  go_activity2->SetActive(open);
  // The logo takes the place of the activity when the tree event is closed, so exactly one of the
  // two is active.
  img_logo->SetActive(!open);
  // One reason is enough for the dot. A tree that has been entered, with saveWaterCnt at 0 and no
  // award waiting, shows none. While the event is closed the dot is hidden with its parent
  // go_activity2.
  img_activity2Dot->SetActive(!info.isEnter || info.saveWaterCnt > 0 || tree.CanGetAward());
  if (!open) return;
  // Draws the time now, since the next tick may be almost a second away.
  UpdateTreeTime();
  // Asked again on each update until isPop is set; a tip that is already shown stays as it is.
  if (!info.isPop) UIManager::Instance().ShowUI<UITreeTip>();
}

// Also called by OnSecond whether or not the event is open; when it is closed, the text is hidden
// with go_activity2.
void UIHome::UpdateTreeTime() {
  const TimeUtils::TimeParts left(TimeUtils::GetDiffTimeSpan(TreeManager::Instance().GetInfo().endTime));
  txt_activityTime2->SetText(Localized(CommonText::kDaysAndHours, left.days, left.hours));
}

}  // namespace tavinore
