#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameTypes.h"
#include "app/saved/KeyConfig.h"
#include "framework/BaseInstance.h"

namespace tavinore {

inline constexpr int kTaskBoxCount = 3;

struct TaskItem {
  int taskId = 0;
  TaskTypeEnum taskType = TaskTypeEnum::UseProp;
  int param = 0;  // The prop that counts; 0 for any.
  int value = 0;
  int targetValue = 0;
  TaskStateEnum taskState = TaskStateEnum::Doing;
  JSON_FIELDS(taskId, taskType, param, value, targetValue, taskState)

  int GetProcess() const;  // In whole percent.
};

struct BoxItem {
  int target = 0;  // The energy that unlocks it.
  std::string award;
  TaskStateEnum state = TaskStateEnum::Doing;
  JSON_FIELDS(target, award, state)
};

struct TaskInfo {
  std::int64_t endTime = 0;
  int nowEnergy = 0;
  int maxEnergy = 0;  // Of all the week's tasks together.
  std::vector<TaskItem> taskList;
  std::vector<BoxItem> boxList;
  JSON_FIELDS(endTime, nowEnergy, maxEnergy, taskList, boxList)

  void Clear() { *this = {.endTime = endTime}; }
};

// The weekly tasks: play fills their counters, claiming a full one adds its energy to the week's bar, and the
// bar unlocks three chests. Every operation that is not const first starts a new week if the old one has
// ended, which drops whatever was left unclaimed.
class TaskManager : public BaseInstance<TaskManager> {
 public:
  void InitInfo();
  static std::string_view GetTaskKey() { return KeyConfig::TaskList_Key; }
  const TaskInfo& GetInfo() const { return _info; }

  bool CheckTaskDataExpired() const;
  // Says whether the week had ended.
  bool CheckExpired();
  // The new week reaches the store with its first change.
  void ResetTaskData();

  void AddTaskValue(TaskTypeEnum taskType, int addValue, int paramValue);

  // The caller may sort it.
  std::vector<TaskItem>& GetTaskList();
  const TaskItem* GetTaskInfoByTaskid(int taskid);
  bool IsTaskAward();
  int GetCanAwardTaskId() const;  // 0 when no task is claimable.
  bool GetTaskAward(int taskId);

  // Chests count from 0.
  bool CheckBoxAward();
  bool CheckBoxAwardComplete(int index);  // True while the chest has NOT been claimed.
  int GetCanAwardCnt() const;
  // Grants the chest's award without showing it.
  bool GetBoxAward(int index, std::string& award);
  // The same for the first claimable chest.
  bool GetBoxAward(int* index, std::string& award);

 private:
  void AddTaskAward(int taskId);
  void DealTaskChange();
  void SaveTask() const;

  TaskInfo _info;
};

}  // namespace tavinore
