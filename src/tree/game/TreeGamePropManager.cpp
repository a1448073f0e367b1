/*
 * Keeps the score milestones of the running game and pays each one when the score passes it.
 * UpdateScore counts what lies between the last paid score and the new one, hands it to the game
 * and the card manager, lengthens the track and then moves the paid mark. Changes are announced
 * and saved together by DealDataChange, so code that alters _info has to end with that call.
 */
#include "tree/game/TreeGamePropManager.h"

#include <algorithm>

#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore {
namespace {

constexpr int kFirstBatchScore = 100000;
constexpr int kBatchSize = 50;
constexpr int kBatchStep = 1000;
// Above this no batch is made, so adding 50 * 1000 to createNowScore cannot overflow an int.
constexpr int kLastBatchScore = std::numeric_limits<int>::max() - kBatchSize * kBatchStep;

}  // namespace

void TreeGamePropManager::InitInfo() {
  const auto check = [](const TreeRankPropInfo& info) {
    Require(info.createNowScore >= 0 && info.lastScore >= 0, "a score is negative");
  };
  _info =
      SavedRecord::Load<TreeRankPropInfo>(KeyConfig::TreeGameProp_Key, check).value_or(TreeRankPropInfo{});
}

void TreeGamePropManager::GameStart() {
  // The paid mark goes back to 0 and the configured rows are copied in. Generated milestones start
  // one step above 100000, at 101000.
  _info = {.createNowScore = kFirstBatchScore};
  for (const gameconf::TreeRankPropConfDefine& row : TreeGameConfigManager::Instance().GetRankPropConf()) {
    _info.treeRankPropItems.push_back({row.score, static_cast<BlockGameItemType>(row.propType)});
  }
  DealDataChange(RankUpdateType::GameStart);
}

int TreeGamePropManager::CountPassed(BlockGameItemType type, int score) const {
  return static_cast<int>(std::ranges::count_if(_info.treeRankPropItems, [&](const TreeRankPropItem& item) {
    // The lower bound is excluded and the upper one included: going from 1000 to 3000 counts a
    // milestone at 3000 but not again the one at 1000.
    return item.propType == type && _info.lastScore < item.score && item.score <= score;
  }));
}

void TreeGamePropManager::UpdateScore(int score) {
  const auto passed = [this, score](BlockGameItemType type) { return CountPassed(type, score); };
  TreeGameManager& game = TreeGameManager::Instance();
  // Copies become one prop each, while the energy milestones share a single prop.
  for (int copies = passed(BlockGameItemType::Copy); copies > 0; --copies) game.CreateCopy();
  game.CreateEnergy(passed(BlockGameItemType::Energy));
  if (const int cards = passed(BlockGameItemType::Card); cards > 0)
    TreeCardManager::Instance().AddCard(cards);
  CreateNewItem(score);
  // The paid mark moves after all counting is done, since CountPassed reads it and would find
  // nothing left to pay.
  _info.lastScore = score;
  DealDataChange(RankUpdateType::Game);
}

void TreeGamePropManager::CreateNewItem(int score) {
  // The batch above 100000 is made at a score of 50000 and the next one at 75000. The doubling is
  // done in 64 bits, as it can exceed an int.
  if (_info.createNowScore > std::int64_t{score} * 2 || _info.createNowScore > kLastBatchScore) return;
  // From 100000 the steps run from 101 to 150: 101000 is a copy, 102000 energy, and 150000 the
  // last. The next batch begins at 151000, without gap or overlap.
  const int firstStep = _info.createNowScore / kBatchStep + 1;
  _info.createNowScore += kBatchSize * kBatchStep;
  _tmpNewItemList.clear();
  for (int step = firstStep; step < firstStep + kBatchSize; ++step) {
    _tmpNewItemList.push_back(
        {step * kBatchStep, step % 2 == 1 ? BlockGameItemType::Copy : BlockGameItemType::Energy});
    _info.treeRankPropItems.push_back(_tmpNewItemList.back());
  }
  // Listeners to Create read GetNewItemList, so the batch has to be complete before this.
  DealDataChange(RankUpdateType::Create);
}

void TreeGamePropManager::GameEnd() {
  _info.treeRankPropItems.clear();
  DealDataChange(RankUpdateType::GameEnd);
}

void TreeGamePropManager::DealDataChange(RankUpdateType type) {
  EventManager::Instance().DispatchEvent(Events::Update_GameRank_Process, type);
  SavedRecord::Save(KeyConfig::TreeGameProp_Key, _info, "SaveData:");
}

std::vector<TreeRankPropItem> TreeGamePropManager::GetPropList() const {
  std::vector<TreeRankPropItem> ahead = _info.treeRankPropItems;
  const int nowScore = TreeGameManager::Instance().Data().nowScore;
  // This filters a copy by the game's score, so the passed milestones stay in the record.
  std::erase_if(ahead, [nowScore](const TreeRankPropItem& item) { return item.score <= nowScore; });
  return ahead;
}

}  // namespace tavinore
