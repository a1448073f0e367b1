#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"
#include "tree/event/TreePeriod.h"

namespace tavinore {

struct TreeAwardItem {
  int target = 0;  // The poured water that earns it.
  std::string award;
  TaskStateEnum state = TaskStateEnum::Doing;
  JSON_FIELDS(target, award, state)
};

struct TreeInfo {
  int waterCnt = 0;      // Poured.
  int saveWaterCnt = 0;  // Banked.
  int treeLevel = 1;
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::vector<TreeAwardItem> awardList;
  bool isPop = false;    // The introduction has been shown.
  bool isEnter = false;  // The tree screen has been opened.
  int maxScore = 0;
  JSON_FIELDS(waterCnt, saveWaterCnt, treeLevel, startTime, endTime, awardList, isPop, isEnter, maxScore)
};

// How a period ended, kept until the player has claimed its award.
struct TreeEndAward {
  int treeLevel = 1;
  int rank = 0;
  std::string award;
  JSON_FIELDS(treeLevel, rank, award)
};

// The tree event's present period: when it runs, the water banked and poured, the tree's stage with its
// awards, and the best score. Whatever touches the water or the awards first ends a period that is over.
class TreeManager : public BaseInstance<TreeManager> {
 public:
  void InitInfo();
  // Starts the first period, at the unlock.
  void InitTreeInfo();
  // Starts the period that contains now.
  void ResetData();

  bool IsOpen() const;
  bool CheckDataExpired() const;
  // Ends a period that is over, here and on the ladder, and starts the next. True when it did.
  bool CheckExpired();

  const TreeInfo& GetInfo();
  int GetMaxScore() const { return _info.maxScore; }
  bool IsMaxTreeLevel() const;

  void PushWater(int water);
  bool CanPopWater() const { return _info.saveWaterCnt > 0; }
  // Pours no further than the present stage's target. True when that completes the stage.
  bool PopWater();

  bool CanGetAward();
  // Claims the first stage award that is waiting.
  bool GetAward();

  void GameEnd(int score);
  void UpdatePop();
  void UpdateEnter();

  // The oldest rank award that is still unclaimed, or null.
  const TreeEndAward* GetEndAward() const { return _endAwards.empty() ? nullptr : &_endAwards.front(); }
  // Marks it as claimed; grant it in the same frame.
  void RemoveEndAward();

 private:
  void StartPeriod(const TreePeriod& period);
  TreeAwardItem* FindClaimable();
  void DealChange();
  void SaveData() const;
  void SaveEndAwards() const;

  TreeInfo _info;
  std::vector<TreeEndAward> _endAwards;
};

}  // namespace tavinore
