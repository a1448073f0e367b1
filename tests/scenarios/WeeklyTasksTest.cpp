/*
 * Checks the weekly task page, from the progress of its tasks to the chests that open when enough
 * of them are claimed. The tests feed progress to the task manager directly, then claim by touch
 * and compare the page with the configured tables. Whatever the chests should pay is added up
 * beforehand and compared with what the player holds at the end. The page is also left in
 * mid-flight and kept open across the change of week.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigManager.h"
#include "framework/ui/UIManager.h"
#include "home/task/UITask.h"
#include "support/RewardTest.h"

namespace tavinore {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr int kDoorFrames = 90;
constexpr int kClaimFrames = 120;

std::string Progress(int value, int target) {
  return std::to_string(value) + "/" + std::to_string(target);
}

class WeeklyTasksTest : public RewardTest {
 protected:
  static TaskManager& Manager() { return TaskManager::Instance(); }

  // Adds the full target to each row of the table. The param goes along because tasks of the same
  // type can differ by it, such as the use of one prop or another.
  static void FillEveryTask() {
    for (const auto& row : ConfigManager::Instance().GetTaskListConf()) {
      Manager().AddTaskValue(static_cast<TaskTypeEnum>(row.type), row.targetValue, row.param);
    }
  }
  // Only the chests are expected to pay. Claiming a task moves the chest progress but hands out
  // nothing else, so one extra prop would fail the comparison.
  void ExpectEveryChest() {
    for (const auto& row : ConfigManager::Instance().GetTaskBoxAwardConf()) Expect(row.award);
  }

  void OpenPage() {
    game->Tap("UIBottomMenu", "@btn_task");
    game->Until("UITask");
    game->Frames(kDoorFrames);
  }
  void TakeChest() {
    // The dialog shows up before its claim button does, so both are awaited, and a few more frames
    // pass before the tap.
    game->WaitUntil(
        [this] { return game->IsShown("UIBoxAward") && game->IsVisible("UIBoxAward", "@img_claim"); });
    game->Frames(20);
    game->Tap("UIBoxAward", "@img_claim");
    game->UntilHidden("UIBoxAward");
  }
  std::vector<std::string> ListedProgress() {
    auto cells = game->FindAll("UITask", "@txt_process");
    // Sorted by height on screen, so the texts come in the order in which a player reads them from
    // the top.
    std::ranges::sort(cells, {}, [](const VisibleNode& cell) { return cell.center.y; });
    std::vector<std::string> texts;
    for (const VisibleNode& cell : cells) texts.push_back(cell.text.value_or(""));
    return texts;
  }
};

TEST_F(WeeklyTasksTest, ClaimingEveryTaskOpensAllThreeChestsAndPaysTheirTable) {
  ExpectEveryChest();
  EXPECT_FALSE(game->IsVisible("UIBottomMenu", "@img_taskDot"));
  FillEveryTask();
  EXPECT_TRUE(game->IsVisible("UIBottomMenu", "@img_taskDot"));
  OpenPage();

  int chests = 0;
  // One claim per task. Not each of them fills a chest, so the loop goes on unless one has opened.
  for (std::size_t i = 0; i < ConfigManager::Instance().GetTaskListConf().size(); ++i) {
    game->Tap("UITask", "@img_claim");
    game->Frames(kClaimFrames);
    if (!game->IsShown("UIBoxAward")) continue;
    TakeChest();
    game->Frames(3 * kClaimFrames);
    // A chest that was taken changes its picture. The counter is raised in the name, so the first
    // chest checks box 1, the second box 2.
    EXPECT_THAT(game->Find("UITask", "@btn_box" + std::to_string(++chests)).sprite,
                testing::Optional(EndsWith("_2.png")));
  }
  EXPECT_EQ(chests, 3);
  EXPECT_EQ(game->Text("UITask", "@txt_boxProcess"),
            Progress(Manager().GetInfo().maxEnergy, Manager().GetInfo().maxEnergy));
  EXPECT_EQ(game->Text("UITask", "@txt_gold"), std::to_string(expected.at(PropId::GoldId)));
  EXPECT_FALSE(game->IsVisible("UIBottomMenu", "@img_taskDot"));
  Restart();
  // Held after a restart, so the awards were stored and not just shown.
  EXPECT_EQ(Held(), expected);
  EXPECT_FALSE(Manager().CheckBoxAward());
}

TEST_F(WeeklyTasksTest, ChestsLeftBehindInMidFlightOpenInTurnOnTheNextVisit) {
  ExpectEveryChest();
  FillEveryTask();
  OpenPage();
  // One claim is made by touch so that its token is in flight, and the rest go through the manager
  // at once. All three chests are then due when the page is left 20 frames later.
  game->Tap("UITask", "@img_claim");
  while (Manager().IsTaskAward()) Manager().GetTaskAward(Manager().GetCanAwardTaskId());
  game->Frames(20);
  game->Back();
  game->Frames(2 * kClaimFrames);
  EXPECT_FALSE(game->IsShown("UITask"));
  // The chests belong to the page and must not open over another screen.
  EXPECT_FALSE(game->IsShown("UIBoxAward"));

  OpenPage();
  EXPECT_EQ(game->Find("UITask", "@go_effect").node->ChildCount(), 0) << "A token was left hanging.";
  // The chests come one at a time, and each one taken lowers the number still waiting.
  for (const int waiting : {2, 1, 0}) {
    TakeChest();
    EXPECT_EQ(Manager().GetCanAwardCnt(), waiting);
  }
  EXPECT_EQ(Held(), expected);
}

TEST_F(WeeklyTasksTest, ListsClaimableTasksFirstAndStartsTheNewWeekWhileOpen) {
  const auto& table = ConfigManager::Instance().GetTaskListConf();
  // The two tasks share a type and differ only in the prop. One is completed and the other gets a
  // single use, which gives the list a claimable, a begun and two untouched entries to order.
  const auto done = *std::ranges::find(table, PropId::BooomPropId, &gameconf::TaskConfDefine::param);
  const auto begun = *std::ranges::find(table, PropId::RefreshPropId, &gameconf::TaskConfDefine::param);
  const int weekEnergy = Manager().GetInfo().maxEnergy;
  Manager().AddTaskValue(TaskTypeEnum::UseProp, done.targetValue, done.param);
  Manager().AddTaskValue(TaskTypeEnum::UseProp, 1, begun.param);
  OpenPage();
  EXPECT_THAT(ListedProgress(),
              testing::ElementsAre(Progress(done.targetValue, done.targetValue),
                                   Progress(1, begun.targetValue), StartsWith("0/"), StartsWith("0/")));
  EXPECT_EQ(game->Text("UITask", "@txt_remainTime"), "3d 11h");
  game->Tap("UITask", "@img_claim");
  // A claimed task leaves the top at once, and the begun one moves up.
  EXPECT_EQ(ListedProgress().front(), Progress(1, begun.targetValue));

  // 150 seconds are two and a half minutes, and the label drops the seconds, hence 2m.
  Clock::SetWall(static_cast<double>(Manager().GetInfo().endTime - 150));
  game->Frames(kClaimFrames);
  EXPECT_EQ(game->Text("UITask", "@txt_remainTime"), "0h 2m");
  EXPECT_EQ(game->Text("UITask", "@txt_boxProcess"), Progress(done.rateAward, weekEnergy));
  game->MoveClock(150);
  game->Frames(kClaimFrames);
  // A few seconds of the new week have already passed, so it shows just under seven days.
  EXPECT_EQ(game->Text("UITask", "@txt_remainTime"), "6d 23h");
  EXPECT_EQ(game->Text("UITask", "@txt_boxProcess"), Progress(0, weekEnergy));
  // Progress made in the old week is gone, including the task that was begun but not finished.
  EXPECT_THAT(ListedProgress(), testing::Each(StartsWith("0/")));
}

TEST_F(WeeklyTasksTest, ShowsAChestsTipForAMomentAndLeadsToSettingsAndTheStore) {
  OpenPage();
  game->Tap("UITask", "@btn_box1");
  // The second tip replaces the first, so only one is open at a time.
  game->Tap("UITask", "@btn_box2");
  EXPECT_FALSE(game->IsVisible("UITask", "@img_prop1"));
  EXPECT_EQ(game->Text("UITask", "@img_prop2/gold/count"), "x300");
  game->Frames(91);
  EXPECT_FALSE(game->IsVisible("UITask", "@img_prop2"));

  game->Tap("UITask", "@btn_set");
  game->Until("UIGameSet");
  game->Back();
  game->Tap("UITask", "@btn_addGold");
  game->Until("UIStore");
  EXPECT_FALSE(game->IsShown("UITask"));

  UIManager::Instance().HideUI("UIBottomMenu");
  // Opened directly after the menu is hidden, so that the page has to close itself within a few
  // frames.
  UIManager::Instance().ShowUI<UITask>();
  game->Frames(5);
  EXPECT_FALSE(game->IsShown("UITask")) << "It has no way out without the menu.";
}

}  // namespace
}  // namespace tavinore
