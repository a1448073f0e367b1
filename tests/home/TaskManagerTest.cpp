/*
 * Feeds the task manager, through the game's hooks or directly, and checks how progress is
 * counted, claimed, saved and dropped when the week ends. The tests pick a task by type, add to it
 * and look it up again, since what they hold is a copy. Restarting the game makes the manager work
 * from its saved record, and moving the clock brings the end of the week.
 */
#include "home/task/TaskManager.h"

#include <gmock/gmock.h>

#include "app/GameEvents.h"
#include "app/flow/GameManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/TimeUtils.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

class TaskManagerTest : public StartedGameTest {
 protected:
  static TaskManager& Manager() { return TaskManager::Instance(); }

  // Picks the task with the largest target, which leaves the most space before progress is capped.
  // The result is a copy that does not follow later progress; if nothing matches, it is a default
  // TaskItem.
  static TaskItem Biggest(TaskTypeEnum type, int param = 0) {
    TaskItem biggest;
    for (const TaskItem& task : Manager().GetTaskList()) {
      if (task.taskType == type && task.param == param && task.targetValue > biggest.targetValue)
        biggest = task;
    }
    return biggest;
  }
};

TEST_F(TaskManagerTest, EachHookFeedsItsOwnKindOfTask) {
  GameManager& hooks = GameManager::Instance();
  hooks.DecryptChallenge();
  EXPECT_FALSE(game->Pref(KeyConfig::TaskList_Key)) << "No task matched, so nothing is written.";
  hooks.BlockClear(GameMode::Normal, 16, false);
  hooks.TreeBlockClear(8, false, false);
  hooks.UseProp(PropId::RefreshPropId, 2);
  hooks.TreeGameEnd(100);
  hooks.Lucky();
  PlayerInfoManager::Instance().AddGold(70);
  Restart();

  using enum TaskTypeEnum;
  // Both kinds of block clearing count towards the same task: 16 + 8 = 24.
  EXPECT_EQ(Biggest(BlockClear).value, 24);
  EXPECT_EQ(Biggest(UseProp, PropId::RefreshPropId).value, 2);
  // The param keeps the props apart, so using one does not move the task of another.
  EXPECT_EQ(Biggest(UseProp, PropId::BooomPropId).value, 0);
  EXPECT_EQ(Biggest(Week).value, 1);
  EXPECT_EQ(Biggest(Lucky).value, 1);
  EXPECT_EQ(Biggest(GetGold).value, 70);
}

TEST_F(TaskManagerTest, ATaskStopsAtItsTargetAndIsClaimedOnce) {
  const TaskItem task = Biggest(TaskTypeEnum::GetGold);
  Manager().AddTaskValue(task.taskType, task.targetValue - 1, 0);
  EXPECT_FALSE(Manager().GetTaskAward(task.taskId));
  // Progress stands one short of the target. Adding the largest int must stop at the target and
  // not wrap around to a negative value.
  Manager().AddTaskValue(task.taskType, std::numeric_limits<int>::max(), 0);
  EXPECT_EQ(Manager().GetTaskInfoByTaskid(task.taskId)->value, task.targetValue);
  EXPECT_TRUE(Manager().GetTaskAward(task.taskId));
  // Progress after the claim must not open the award again.
  Manager().AddTaskValue(task.taskType, 1, 0);
  EXPECT_FALSE(Manager().GetTaskAward(task.taskId));
}

TEST_F(TaskManagerTest, AWeekThatEndedWhileAwayDropsWhatWasUnclaimed) {
  const TaskItem task = Biggest(TaskTypeEnum::Lucky);
  Manager().AddTaskValue(task.taskType, task.targetValue, 0);
  const std::int64_t endTime = Manager().GetInfo().endTime;
  // The game is away long enough to wake at or after the end of the week.
  game->Restart(static_cast<double>(endTime - kStartTime));
  WaitForStart();
  EXPECT_FALSE(Manager().GetTaskAward(task.taskId));
  EXPECT_FALSE(Manager().IsTaskAward());
  EXPECT_EQ(Manager().GetInfo().endTime, endTime + std::int64_t{7} * 86'400);
}

// The red dot asks the manager again from inside the change event.
TEST_F(TaskManagerTest, TheWeekChangesOnceInItsLastHalfSecond) {
  int changes = 0;
  EventManager::Instance().RegisterHandler(Events::Update_Task_Process, this, [&changes] {
    // The limit ends the recursion should each check raise the event again, so a failure shows as
    // a count and not as a stack overflow.
    if (++changes < 5) Manager().CheckBoxAward();
  });
  // A quarter of a second before the end already counts as over. The new week has to be in place
  // before the event goes out, or the check made inside the handler would change it again.
  Clock::SetWall(static_cast<double>(Manager().GetInfo().endTime) - 0.25);
  Manager().CheckExpired();
  EXPECT_EQ(changes, 1);
}

TEST_F(TaskManagerTest, ARecordThatThePageCouldNotShowIsSetAside) {
  TaskInfo damaged = Manager().GetInfo();
  // The record is still valid JSON, so it is the number of boxes that gives it away.
  damaged.boxList.pop_back();
  Prefs::SetString(KeyConfig::TaskList_Key, Json::ToJson(damaged));
  Restart();
  EXPECT_EQ(Manager().GetInfo().boxList.size(), kTaskBoxCount);
}

}  // namespace
}  // namespace tavinore
