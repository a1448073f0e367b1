/*
 * Keeps the week's tasks and chests in one record, _info, and saves it as play changes it.
 * InitInfo loads that record or starts a new week. From then on progress moves a task from Doing
 * to Award, a claim moves it to Complete and adds energy, and enough energy takes a chest through
 * the same states. Changes to tasks and chests end in DealTaskChange, which tells listeners and
 * then saves.
 */
#include "home/task/TaskManager.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/RandUtils.h"
#include "app/utils/TimeUtils.h"
#include "services/awards/AwardManager.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

using enum TaskStateEnum;

// Applied to a stored record before it is used. Later code relies on it: cells dereference the
// config row of each task, and the page indexes exactly kTaskBoxCount chests.
void Check(const TaskInfo& info) {
  RequireInRange(info.endTime, 0, TimeUtils::kLatestStamp, "endTime");
  RequireAtLeast(info.maxEnergy, 1, "maxEnergy");
  RequireAtLeast(info.nowEnergy, 0, "nowEnergy");
  for (const TaskItem& task : info.taskList) {
    Require(ConfigManager::Instance().GetTaskConfByTaskId(task.taskId), "unknown task");
    RequireAtLeast(task.targetValue, 1, "targetValue");
    RequireInRange(task.value, 0, task.targetValue, "value");
    RequireInRange(task.taskState, Complete, Award, "taskState");
  }
  Require(info.boxList.size() == kTaskBoxCount, "wrong number of chests");
  for (const BoxItem& box : info.boxList) {
    RequireInRange(box.state, Complete, Award, "state");
    ConfigManager::Instance().CheckAward(box.award);
  }
}

}  // namespace

int TaskItem::GetProcess() const {
  // Widened to 64 bits because value * 100 can overflow an int. The division drops the fraction,
  // so 2 of 3 gives 66.
  return targetValue == 0 ? 0 : static_cast<int>(std::int64_t{value} * 100 / targetValue);
}

// A loaded record may belong to a week that is already over; it is accepted here, and the next
// call that runs CheckExpired replaces it.
void TaskManager::InitInfo() {
  auto stored = SavedRecord::Load<TaskInfo>(GetTaskKey(), Check);
  if (!stored) {
    ResetTaskData();
    return;
  }
  _info = std::move(*stored);
  EventManager::Instance().DispatchEvent(Events::Update_Task_Process);
}

bool TaskManager::CheckTaskDataExpired() const {
  return TimeUtils::GetTimeSeconds() >= _info.endTime;
}

bool TaskManager::CheckExpired() {
  if (!CheckTaskDataExpired()) return false;
  ResetTaskData();
  return true;
}

void TaskManager::ResetTaskData() {
  const ConfigManager& config = ConfigManager::Instance();
  // Clear empties the lists and zeroes both energies, which the sum of maxEnergy below needs, but
  // it keeps endTime, so that is set separately.
  _info.Clear();
  _info.endTime = TimeUtils::GetNextWeekTime();
  for (const auto& row : config.GetTaskBoxAwardConf()) _info.boxList.push_back({row.target, row.award});
  for (const auto& row : config.GetTaskListConf()) {
    _info.taskList.push_back({.taskId = row.taskId,
                              .taskType = static_cast<TaskTypeEnum>(row.type),
                              .param = row.param,
                              .targetValue = row.targetValue});
    _info.maxEnergy = SaturatingAdd(_info.maxEnergy, row.rateAward);
  }
  ListExtension::Random(_info.taskList);
  EventManager::Instance().DispatchEvent(Events::Update_Task_Process);
  PointManager::Instance().LogEvent(PointEnum::Launch_Weekly_Frist);
}

// Adds progress to every matching task that is still Doing, so a finished task is not announced
// twice. With 8 of 10 done, adding 5 gives 13, is cut to 10 and turns the task to Award.
void TaskManager::AddTaskValue(TaskTypeEnum taskType, int addValue, int paramValue) {
  bool matched = false;
  for (TaskItem& task : GetTaskList()) {
    if (task.taskType != taskType || task.taskState != Doing) continue;
    if (task.param != 0 && task.param != paramValue) continue;
    matched = true;
    task.value = std::clamp(SaturatingAdd(task.value, addValue), 0, task.targetValue);
    if (task.value < task.targetValue) continue;
    task.taskState = Award;
    EventManager::Instance().DispatchEvent(Events::Notice_Task_Complete, task);
  }
  // Once after the loop, so several matching tasks cost one save, and a call that matches none
  // costs nothing.
  if (matched) DealTaskChange();
}

std::vector<TaskItem>& TaskManager::GetTaskList() {
  CheckExpired();
  return _info.taskList;
}

// The pointer leads into the live list: sorting that list or starting a new week changes what it
// points to, so it should not be kept.
const TaskItem* TaskManager::GetTaskInfoByTaskid(int taskid) {
  const auto& tasks = GetTaskList();
  const auto task = std::ranges::find(tasks, taskid, &TaskItem::taskId);
  return task == tasks.end() ? nullptr : &*task;
}

bool TaskManager::IsTaskAward() {
  return std::ranges::count(GetTaskList(), Award, &TaskItem::taskState) > 0;
}

// Takes the first claimable task in the list's present order, which the task page changes by
// sorting. It does not check whether the week has ended.
int TaskManager::GetCanAwardTaskId() const {
  const auto task = std::ranges::find(_info.taskList, Award, &TaskItem::taskState);
  return task == _info.taskList.end() ? 0 : task->taskId;
}

bool TaskManager::GetTaskAward(int taskId) {
  // A claim made as the week turns was meant for the old task, so it fails even if the new week
  // has a task with the same id.
  if (CheckExpired()) return false;
  const auto task = std::ranges::find_if(_info.taskList, [taskId](const TaskItem& each) {
    return each.taskId == taskId && each.taskState == Award;
  });
  if (task == _info.taskList.end()) return false;
  task->taskState = Complete;
  // Counted after this task is marked, so the third claim of the week logs 3.
  const auto claimed = std::ranges::count(_info.taskList, Complete, &TaskItem::taskState);
  PointManager::Instance().LogEvent(PointEnum::Task_Weekly_X, static_cast<int>(claimed));
  AddTaskAward(taskId);
  DealTaskChange();
  return true;
}

void TaskManager::AddTaskAward(int taskId) {
  const gameconf::TaskConfDefine* row = ConfigManager::Instance().GetTaskConfByTaskId(taskId);
  if (!row) return;
  _info.nowEnergy = SaturatingAdd(_info.nowEnergy, row->rateAward);
  for (BoxItem& box : _info.boxList) {
    // Only chests in Doing move on, so a claimed one is not unlocked again. One claim can unlock
    // several: from 15 energy, 40 more gives 55 and opens targets 20 and 50 together.
    if (box.state == Doing && box.target <= _info.nowEnergy) box.state = Award;
  }
}

bool TaskManager::CheckBoxAward() {
  return !CheckExpired() && GetCanAwardCnt() > 0;
}

// A week that has just been renewed has only unclaimed chests, hence true without a look at the
// index.
bool TaskManager::CheckBoxAwardComplete(int index) {
  return CheckExpired() || _info.boxList.at(index).state != Complete;
}

int TaskManager::GetCanAwardCnt() const {
  return static_cast<int>(std::ranges::count(_info.boxList, Award, &BoxItem::state));
}

bool TaskManager::GetBoxAward(int index, std::string& award) {
  if (CheckExpired()) return false;
  BoxItem& box = _info.boxList.at(index);
  // Both must hold, whereas GetCanAwardCnt looks at the state alone. On failure award is left
  // untouched.
  if (_info.nowEnergy < box.target || box.state != Award) return false;
  award = box.award;
  box.state = Complete;
  AwardManager::Instance().ShowAward(award, false, false);
  DealTaskChange();
  return true;
}

// Tries the chests in order. Failure leaves index at 0, which is also the first chest, so only the
// return value tells them apart.
bool TaskManager::GetBoxAward(int* index, std::string& award) {
  *index = 0;
  award.clear();
  for (int i = 0; i < std::ssize(_info.boxList); ++i) {
    if (!GetBoxAward(i, award)) continue;
    *index = i;
    return true;
  }
  return false;
}

void TaskManager::DealTaskChange() {
  EventManager::Instance().DispatchEvent(Events::Update_Task_Process);
  SaveTask();
}

void TaskManager::SaveTask() const {
  SavedRecord::Save(GetTaskKey(), _info, "SaveTask:");
}

}  // namespace tavinore
