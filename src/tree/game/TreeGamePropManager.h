#pragma once

#include <vector>

#include "app/GameEvents.h"
#include "engine/logic/GameData.h"
#include "framework/BaseInstance.h"

namespace tavinore {

// A score milestone and what passing it brings.
struct TreeRankPropItem {
  int score = 0;
  BlockGameItemType propType = BlockGameItemType::None;
  JSON_FIELDS(score, propType)
};

struct TreeRankPropInfo {
  int createNowScore = 0;  // Where the next batch begins; it is made when the score reaches half of this.
  int lastScore = 0;       // The milestones up to here have been paid.
  std::vector<TreeRankPropItem> treeRankPropItems;
  JSON_FIELDS(createNowScore, lastScore, treeRankPropItems)
};

// The tree game's track of score milestones, each a copy prop, an energy prop or a card choice. The first
// ones are configured; batches of props follow as the score grows, so the track never runs out.
class TreeGamePropManager : public BaseInstance<TreeGamePropManager> {
 public:
  void InitInfo();
  void GameStart();
  void UpdateScore(int score);
  void GameEnd();
  // Sends Update_GameRank_Process and saves.
  void DealDataChange(RankUpdateType type);

  const TreeRankPropInfo& GetInfo() const { return _info; }
  // How many unpaid milestones of that type the score reaches.
  int CountPassed(BlockGameItemType type, int score) const;
  // The milestones still ahead.
  std::vector<TreeRankPropItem> GetPropList() const;
  // Those of the latest batch.
  const std::vector<TreeRankPropItem>& GetNewItemList() const { return _tmpNewItemList; }

 private:
  void CreateNewItem(int score);

  TreeRankPropInfo _info;
  std::vector<TreeRankPropItem> _tmpNewItemList;
};

}  // namespace tavinore
