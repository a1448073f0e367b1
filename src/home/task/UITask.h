#pragma once

#include <array>
#include <cstdint>

#include "app/GameEvents.h"
#include "app/ui/ListSource.h"
#include "framework/ui/UIBase.h"
#include "home/task/TaskManager.h"
#include "home/task/UITaskItem.h"

namespace tavinore {

using ScrollerTask = ListSource<UITaskItem>;

// The bottom menu's task page: the week's energy bar with its chests, over the list of tasks. A claimed
// task's energy flies to the bar, and the chests that it unlocks then open by themselves, one after the
// other.
class UITask : public UIBase {
 public:
  UITask();

  void Back() override { LeaveFor(HomeType::Home); }

 private:
  struct Chest {
    Ref<Image> btn_box;
    Ref<Text> txt_rate;
    Ref<Node> img_prop;  // The tip that tells what is inside.
  };

  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void InitBoxList();
  void InitLayer();
  void UpdateLists();
  void UpdateBoxList();
  void UpdateTime();
  void UpdateRemainTime();
  void UpdatePlayerInfo();
  // Writes the energy on the bar, and gives the size that the bar should have.
  Vec2 ShowEnergy();

  void LeaveFor(HomeType page);
  void OnBtnStore() { LeaveFor(HomeType::Store); }
  static void OnBtnSet();
  // Shows the tip of chest 1 to 3, or none for 0.
  void OnBtnBox(int number);

  Task<> AddRate(Vec2 worldPos);
  Task<> FlyToken(Vec2 worldPos, Seconds delay);
  Task<> AutoGetBoxAward();
  static Task<bool> GetBoxAward();

  ScrollerTask _scrollTask;
  std::vector<TaskItem> _taskList;
  std::int64_t _shownWeekEnd = 0;
  bool _canAutoGet = true;  // No chest is being claimed.

  Ref<Node> btn_bg;
  Ref<Text> txt_gold;
  Ref<Node> btn_addGold;
  Ref<Node> btn_set;
  Ref<Text> txt_title;
  Ref<Text> txt_remainTime;
  Ref<Image> img_boxProcess;
  Ref<Node> go_target;
  Ref<Text> txt_boxProcess;
  Ref<Node> go_boxs;
  std::array<Chest, kTaskBoxCount> _chests;
  Ref<ScrollList> es_task;
  Ref<Node> go_item;
  Ref<Node> go_effect;
};

}  // namespace tavinore
