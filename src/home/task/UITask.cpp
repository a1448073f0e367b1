/*
 * Shows the week's tasks, energy bar and chests, and plays out what a claim brings. TaskManager
 * holds the real state; the page draws from its own sorted copy of the tasks and from GetInfo.
 * Each showing redraws everything through InitLayer, starts a one-second clock and claims any
 * chest that is ready. A claim in a cell runs AddRate, which flies tokens to the bar, grows it and
 * then hands over to AutoGetBoxAward. The manager has recorded tasks and chests before their
 * animations start.
 */
#include "home/task/UITask.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "app/config/ConfigManager.h"
#include "app/config/MusicConfig.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "framework/TimerManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/UIBottomMenu.h"
#include "home/settings/UIGameSet.h"
#include "home/task/TaskConfig.h"
#include "services/awards/AwardManager.h"
#include "services/effects/UIEffect.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100120;
constexpr int kDaysLeftText = 100119;
constexpr int kHoursLeftText = 100243;

constexpr auto kClockTimer = "task_updateTime";
constexpr auto kTipTimer = "hideTip";
constexpr Seconds kTipTime = 1500ms;

constexpr float kCellHeight = 141;
constexpr Vec2 kFullBar{510, 29};
constexpr Seconds kBarGrowth = 200ms;
constexpr Seconds kPauseAfterChest = 300ms;

constexpr int kTokenCount = 10;
constexpr Seconds kTokenInterval = 100ms;
constexpr Seconds kTokenFlight = 600ms;
constexpr Seconds kTokenShrink = 400ms;
constexpr float kTokenEndScale = 0.5F;
constexpr std::array<Vec2, 2> kTokenControls{{{0, 150}, {-200, 200}}};
constexpr float kTargetPopScale = 1.2F;
constexpr Seconds kTargetPop = 100ms;

}  // namespace

UITask::UITask() : UIBase(UILayer::Normal, "Assets/AssetPackage/Game/Task/UI/TaskView.prefab") {}

void UITask::InitFindChildren() {
  Bind(btn_bg, "@btn_bg");
  Bind(txt_gold, "@txt_gold");
  Bind(btn_addGold, "@btn_addGold");
  Bind(btn_set, "@btn_set");
  Bind(txt_title, "@txt_title");
  Bind(txt_remainTime, "@txt_remainTime");
  Bind(img_boxProcess, "@img_boxProcess");
  Bind(go_target, "@go_target");
  Bind(txt_boxProcess, "@txt_boxProcess");
  Bind(go_boxs, "@go_boxs");
  // Node names count from 1 and the array from 0. go_boxs must be bound before this loop, and
  // txt_rate comes last because it is looked up inside btn_box.
  for (int i = 0; i < kTaskBoxCount; ++i) {
    Chest& chest = _chests.at(i);
    chest = {.btn_box = go_boxs->Find<Image>(fmt::format("@btn_box{}", i + 1)),
             .img_prop = go_boxs->Find(fmt::format("@img_prop{}", i + 1))};
    chest.txt_rate = chest.btn_box->FindFirst<Text>();
  }
  Bind(es_task, "@es_task");
  Bind(go_item, "@es_task/@go_item");
  Bind(go_effect, "@go_effect");
}

void UITask::OnInit() {
  GuiExtension::AddClickEvent(btn_addGold, [this] { OnBtnStore(); });
  GuiExtension::AddClickEvent(btn_set, OnBtnSet);
  for (int i = 0; i < kTaskBoxCount; ++i) {
    GuiExtension::AddClickEvent(_chests.at(i).btn_box, [this, i] { OnBtnBox(i + 1); });
  }
  _scrollTask.Attach(es_task, go_item,
                     {.count = [this] { return static_cast<int>(_taskList.size()); },
                      .size = [](int) { return kCellHeight; },
                      .fill =
                          [this](UITaskItem& cell, int index) {
                            // The cell calls this handler after a successful claim, with the point
                            // from which the tokens start.
                            cell.SetData(_taskList.at(index),
                                         [this](Vec2 from) { RunWhileShown(AddRate(from)); });
                          }});
  InitBoxList();
}

// Filled once, from the config table rather than the week's record. The table needs at least three
// rows, and each award at least two items, because at() throws beyond the end.
void UITask::InitBoxList() {
  for (int i = 0; i < kTaskBoxCount; ++i) {
    const auto& row = ConfigManager::Instance().GetTaskBoxAwardConf().at(i);
    const Chest& chest = _chests.at(i);
    chest.txt_rate->SetNumber(row.target);
    const std::vector<AwardItem> items = StringExtension::GetAwardItems(row.award);
    for (const int slot : {0, 1}) {
      chest.img_prop->Child(slot)->FindFirst<Text>()->SetText(fmt::format("x{0}", items.at(slot).awardCnt));
    }
  }
}

void UITask::OnShow() {
  if (!UIManager::Instance().IsViewShow<UIBottomMenu>()) {
    OnHideSelf();
    return;
  }
  ListenWhileShown(Events::Update_PlayerInfo, [this] { UpdatePlayerInfo(); });
  InitLayer();
  OnBtnBox(0);
  // Hiding the page can cut a claim short with the flag still false, so each showing sets it again
  // before starting a new run.
  _canAutoGet = true;
  RunWhileShown(AutoGetBoxAward());
}

void UITask::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  // The language can be changed from this page's own settings button.
  if (!IsShown()) return;
  es_task->RefreshActive();
  UpdateRemainTime();
}

void UITask::OnHide() {
  TimerManager::Instance().Remove(kClockTimer);
  TimerManager::Instance().Remove(kTipTimer);
}

void UITask::InitLayer() {
  UpdateLists();
  UpdateBoxList();
  UpdateTime();
  UpdatePlayerInfo();
}

void UITask::UpdateLists() {
  std::vector<TaskItem>& tasks = TaskManager::Instance().GetTaskList();
  // Award is the top of the state range and Complete the bottom, so negating the state puts
  // claimable tasks first and claimed ones last. Within a state higher progress leads, and the
  // lower id settles ties.
  std::ranges::sort(tasks, {}, [](const TaskItem& task) {
    return std::tuple(-static_cast<int>(task.taskState), -task.GetProcess(), task.taskId);
  });
  // A copy, so the rows stay put while the manager's own list changes; the cells show such changes
  // only after the next UpdateLists.
  _taskList = tasks;
  es_task->Reload();
}

void UITask::UpdateBoxList() {
  TaskManager& manager = TaskManager::Instance();
  // Records which week is on screen; the clock compares against it to notice a new one.
  _shownWeekEnd = manager.GetInfo().endTime;
  // A growth begun by AddRate would otherwise go on changing the size set on the next line.
  img_boxProcess->KillTweens();
  img_boxProcess->SetSize(ShowEnergy());
  for (int i = 0; i < kTaskBoxCount; ++i) {
    _chests.at(i).btn_box->SetNativeSprite(
        fmt::format(TaskConfig::Box, i + 1, manager.CheckBoxAwardComplete(i) ? 1 : 2));
  }
}

Vec2 UITask::ShowEnergy() {
  const TaskInfo& info = TaskManager::Instance().GetInfo();
  txt_boxProcess->SetText(fmt::format("{0}/{1}", info.nowEnergy, info.maxEnergy));
  const float share = static_cast<float>(info.nowEnergy) / static_cast<float>(info.maxEnergy);
  // 30 of 120 energy gives a share of 0.25 and a width of 127.5 out of 510. The cap keeps the bar
  // within its frame should the stored energy exceed the maximum.
  return {std::min(share, 1.0F) * kFullBar.x, kFullBar.y};
}

void UITask::UpdateTime() {
  const auto tick = [this] {
    // Anyone's question to the manager may have begun the new week, so its end time tells, not the answer.
    TaskManager::Instance().CheckExpired();
    // The same end time needs only a new clock text. A different one means that tasks, chests and
    // energy were all replaced, so the whole page is redrawn.
    if (TaskManager::Instance().GetInfo().endTime == _shownWeekEnd) {
      UpdateRemainTime();
    } else {
      InitLayer();
    }
  };
  TimerManager::Instance().Add(kClockTimer, 1s, tick, TimerManager::kRepeat);
  UpdateRemainTime();
}

void UITask::UpdateRemainTime() {
  const TimeUtils::TimeParts left(TimeUtils::GetNextWeekTimeSpan());
  // With 2 days and 5 hours left it shows 2 and 5; below one day it changes to hours and minutes,
  // such as 5 and 12.
  txt_remainTime->SetText(left.days > 0 ? Localized(kDaysLeftText, left.days, left.hours)
                                        : Localized(kHoursLeftText, left.hours, left.minutes));
}

void UITask::UpdatePlayerInfo() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
}

void UITask::LeaveFor(HomeType page) {
  EventManager::Instance().DispatchEvent(Events::Convert_Home_Page, page);
  OnHideSelf();
}

void UITask::OnBtnSet() {
  UIManager::Instance().ShowUI<UIGameSet>();
}

void UITask::OnBtnBox(int number) {
  for (int i = 0; i < kTaskBoxCount; ++i) _chests.at(i).img_prop->SetActive(i + 1 == number);
  TimerManager::Instance().Add(kTipTimer, kTipTime, [this] { OnBtnBox(0); }, 1);
}

// Tokens start at 0 to 900 ms and land at 600 to 1500 ms. The sound plays as the first one lands,
// the bar starts growing at 1600 ms, just after the last, and chests are looked at from 1800 ms.
Task<> UITask::AddRate(Vec2 worldPos) {
  // The claim is already recorded, so the list changes at once while the bar waits for the tokens.
  UpdateLists();
  for (int i = 0; i < kTokenCount; ++i) FlyToken(worldPos, kTokenInterval * i);
  co_await Delay(kTokenFlight);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_TaskExpGet);
  co_await Delay(kTokenInterval * kTokenCount);
  img_boxProcess->Resize(ShowEnergy(), kBarGrowth);
  co_await Delay(kBarGrowth);
  co_await AutoGetBoxAward();
}

// It outlives the page's showing, so that a token in the air still finds its way back to the pool.
Task<> UITask::FlyToken(Vec2 worldPos, Seconds delay) {
  co_await Delay(delay);
  // Checked before spawning: a token not yet launched is dropped once the page is hidden, while
  // one already launched runs on to its return to the pool.
  if (!IsShown()) co_return;
  const Ref<Node> token = ResManager::Instance().Spawn(TaskConfig::TaskTargetPrefab, go_effect);
  token->SetWorldPosition(worldPos);
  token->Scale(kTokenEndScale, kTokenShrink).SetEase(Ease::Linear);
  const Ref<Node> space = go_effect->Parent();
  // The two control points are local to the parent of go_effect and are converted, because the
  // path's start and end are world positions.
  const std::array path{worldPos, space->LocalToWorld(kTokenControls[0]),
                        space->LocalToWorld(kTokenControls[1]), go_target->WorldPosition()};
  EXDOBezier::DOBezier(token, path, kTokenFlight).SetEase(Ease::Linear);
  co_await Delay(kTokenFlight);
  go_target->Scale(kTargetPopScale, kTargetPop).From(1).Then(1, kTargetPop);
  PoolManager::Instance().PushObject(TaskConfig::TaskTargetPrefab, token);
}

// The flag lets one run claim at a time. A second claim that arrives meanwhile finds it false and
// leaves, and the first run picks up its chests when the loop checks again.
Task<> UITask::AutoGetBoxAward() {
  while (_canAutoGet && TaskManager::Instance().CheckBoxAward()) {
    _canAutoGet = false;
    const bool claimed = co_await GetBoxAward();
    UpdateLists();
    UpdateBoxList();
    _canAutoGet = true;
    // CheckBoxAward goes by the chests' states, but a claim also needs enough energy. If the two
    // disagree, the loop would repeat without end but for this exit.
    if (!claimed) break;
  }
}

// The manager grants and saves the award in the first call; the rest is display, awaited step by
// step so that the next chest does not open over this one. The index counts from 0, the chest
// shown from 1.
Task<bool> UITask::GetBoxAward() {
  int index = 0;
  std::string award;
  if (!TaskManager::Instance().GetBoxAward(&index, award)) co_return false;
  co_await AwardManager::Instance().ShowBoxAward(index + 1, StringExtension::GetAwardItems(award));
  co_await AwardManager::Instance().UntilClosed();
  co_await UIEffect::UntilGoldAniEnds();
  co_await Delay(kPauseAfterChest);
  co_return true;
}

}  // namespace tavinore
