/*
 * Turns the game's situation into shape ids and colours for the slots. A deal goes from score to
 * difficulty, from situation to a weighted rule, and from that rule to counts of clearing,
 * placeable and random shapes. CountBlockList sorts the chosen pool against the present board, and
 * PickShapes then draws from those lists, so the first must run just before the second. The
 * drifting weights and the countdowns are changed in the GameData that is passed in, while the
 * candidate lists are only scratch space for one deal.
 */
#include "engine/logic/BlockGenerator.h"

#include <algorithm>
#include <numeric>

#include "app/utils/RandUtils.h"
#include "engine/board/GameAlgorithm.h"
#include "framework/LogManager.h"

namespace tavinore {
namespace {

constexpr int kFallbackRule = 1;
constexpr int kMostLinesOfACandidate = 4;

LogManager& Trace() {
  return LogManager::Instance();
}

// Each colour drawn is removed from the rest, so no two groups of a deal share one. cnt must not
// exceed the number of colours, because the drawn pointer is dereferenced unchecked.
std::vector<int> GetRandomColorList(int cnt) {
  std::vector<int> remaining(BlockColor::Yellow);
  std::iota(remaining.begin(), remaining.end(), BlockColor::Green);
  std::vector<int> colors(cnt);
  for (int& color : colors) {
    color = *RandUtils::Draw(remaining);
    std::erase(remaining, color);
  }
  return colors;
}

// PickShapes lists clearing shapes first. Shuffling the finished pairs keeps that order from
// showing in the slots.
std::vector<BlockGroupItem> Shuffled(const std::vector<int>& ids, const std::vector<int>& colors) {
  std::vector<BlockGroupItem> groups(colors.size());
  for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = {ids[i], colors[i]};
  ListExtension::Random(groups);
  return groups;
}

int RandomBlockRandId(BlockDifficult& difficulty, BlockCreateType type) {
  // The cast relies on Items() keeping the order of BlockCreateType. value() throws if the record
  // has no weights for the situation.
  return BlockGenerator::GetRandomBlockRandId(difficulty.Items()[static_cast<std::size_t>(type)]->value());
}

std::optional<int> GetRandomBlockId(const std::vector<const BlockPoolItem*>& candidates) {
  const auto* drawn =
      RandUtils::WeightedDraw(candidates, [](const BlockPoolItem* item) { return item->Rate(); });
  return drawn ? std::optional((*drawn)->id) : std::nullopt;
}

int RandomRandRuleCnt(const BlockRandRuleItem& counts) {
  const auto* drawn = RandUtils::WeightedDraw(counts, [](const auto& count) { return count.rate; });
  if (!drawn) Trace().Error("RandomRandRuleCnt:0");
  return drawn ? drawn->num : 0;
}

}  // namespace

std::vector<BlockGroupItem> BlockGenerator::Deal(GameData& game, bool refresh, int easing) {
  const std::vector<int> colors = GetRandomColorList(kSlotCount);
  return Shuffled(CreateBlockList(game, refresh, easing), colors);
}

std::vector<BlockGroupItem> BlockGenerator::Fill(const GameData& game, int cnt) {
  const std::vector<int> colors = GetRandomColorList(cnt);
  return Shuffled(FilleNewBlockList(game, cnt), colors);
}

std::vector<int> BlockGenerator::FilleNewBlockList(const GameData& game, int cnt) {
  // The id is still 0 before a game's first deal, and max turns that into level 1.
  CountBlockList(_config.GetDifficultConfById(std::max(game.blockDifficult.difficultId, 1)).BlockPool);
  // With two free slots this gives one placeable shape and one from the whole pool. With one free
  // slot, PickShapes cuts the list and keeps the first pick.
  return PickShapes({.downCnt = 1, .randCnt = 1}, cnt, false);
}

std::vector<int> BlockGenerator::CreateBlockList(GameData& game, bool refresh, int easing) {
  Trace().Log("新一轮生成结果如下:");
  const int byScore = _config.GetDifficultIdByScore(game.nowScore);
  Trace().Log("当前分数:{0} 当前难度等级系数:{1}", game.nowScore, byScore);
  const int correction = DifficultDiff(game, easing);
  Trace().Log("补偿难度系数:{0}", correction);
  // A score level of 5 with a correction of -7 gives -2, which is clamped to level 1.
  const int id = std::clamp(SaturatingAdd(byScore, correction), 1, _config.GetMaxDifficultCnt());
  Trace().Log("最终难度系数:{0}", id);

  // The weights are those of the highest level so far, while the pool follows this deal's own level.
  if (game.blockDifficult.difficultId < id) {
    Trace().Log("难度等级升级:{0}=>{1}", game.blockDifficult.difficultId, id);
    // Fresh weights replace the drifted ones here and nowhere else in a deal. A cleared record has
    // id 0 and a deal's id is at least 1, so a new game's first deal always comes through.
    game.blockDifficult = _config.ParseBlockDifficult(id);
  }
  const int randRuleId = RandomBlockRandId(game.blockDifficult, GetNowBlockCreateType(game, refresh));
  Trace().Log("当前randRuleId:{0}", randRuleId);
  const Counts counts = RandomRandRule(*_config.GetBlockRandRule(randRuleId));
  Trace().Log("生成消除数量:{0} 可放置数量:{1} 随机数量:{2}", counts.clearCnt, counts.downCnt,
              counts.randCnt);

  CountBlockList(_config.GetDifficultConfById(id).BlockPool);
  std::vector<int> ids = PickShapes(counts, kSlotCount, true);
  Trace().Log("生成结果:{0} {1} {2}", ids[0], ids[1], ids[2]);
  return ids;
}

int BlockGenerator::DifficultDiff(GameData& game, int easing) const {
  const ModeTuning& tuning = _config.Tuning();
  int record = 0;
  if (game.showNewScore && game.nowScore >= tuning.MaxRecord_Difficult) {
    record = tuning.MaxRecord_Difficult_Diff;
    Trace().Log("本局超过历史最高分 难度系数补正:{0}", record);
  }
  int props = 0;
  if (game.refreshRemainDiffCnt > 0) {
    props = tuning.Refresh_Difficult_Diff;
    Trace().Log("刷新道具剩余回合:{0} 难度系数补正:{1}", game.refreshRemainDiffCnt, props);
    --game.refreshRemainDiffCnt;
  }
  if (game.reviveRemainDiffCnt > 0) {
    // The two props do not add up; the lower correction wins. With -1 for the refresh and -3 for
    // the revive the result is -3, yet both countdowns lose a turn.
    props = std::min(props, tuning.Revive_Difficult_Diff);
    Trace().Log("复活道具剩余回合:{0} 难度系数补正:{1}", game.reviveRemainDiffCnt,
                tuning.Revive_Difficult_Diff);
    --game.reviveRemainDiffCnt;
  }
  Trace().Log("道具补正系数总合:{0}", props);
  // The sum is made in 64 bits, so three large values cannot overflow before Saturate brings it
  // back to int.
  return Saturate(std::int64_t{easing} + record + props);
}

// The checks run in order of priority and the first match wins: a freeze outranks a refresh, which
// outranks the nearly full energy bar, which outranks a combo.
BlockCreateType BlockGenerator::GetNowBlockCreateType(const GameData& game, bool useProp) const {
  const ModeTuning& tuning = _config.Tuning();
  Trace().Log("检测是否为Diamond时刻:");
  if (game.inFreeze) {
    Trace().Log("执行Diamond时刻随机组");
    return BlockCreateType::Diamond;
  }
  Trace().Log("检测是否使用刷新道具:");
  if (useProp) {
    Trace().Log("执行刷新道具随机组");
    return BlockCreateType::Refresh;
  }
  // Energy may exceed its maximum, so the gap can be negative: 10 - 12 = -2, which still passes an
  // upper limit of 0 or more.
  const int gap = game.maxEnergy - game.energy;
  const int filled = GameAlgorithm::Instance().CountDownCnt();
  // Integer division rounds down: 33 filled cells of 64 give 3300 / 64 = 51.
  const int fill = filled * 100 / GameAlgorithm::CountAllCnt();
  Trace().Log("检测是否满足DiamondPre时刻: 检测能量差值:{0}-{1}={2} 要求值:{3}", game.maxEnergy, game.energy,
              gap, tuning.DiamondPre_Energy_Diff);
  Trace().Log("检测是否满足DiamondPre时刻: 覆盖率:{0} / {1}x100% ={2} 要求值:{3}", filled,
              GameAlgorithm::CountAllCnt(), fill, tuning.DiamondPre_Down_Diff);
  if (gap <= tuning.DiamondPre_Energy_Diff && fill >= tuning.DiamondPre_Down_Diff) {
    Trace().Log("执行DiamondPre随机组");
    return BlockCreateType::DiamondPre;
  }
  if (game.comboData._comboCnt < tuning.Combo_Difficult) {
    Trace().Log("上述判断均不满足,执行基础随机组");
    return BlockCreateType::Normal;
  }
  Trace().Log("执行Combo打断随机组");
  return BlockCreateType::Combo;
}

int BlockGenerator::GetRandomBlockRandId(BlockDifficultItem& rules) {
  const auto* drawn = RandUtils::WeightedDraw(rules.items, [](const auto& item) { return item.rate; });
  const int randRuleId = drawn ? drawn->randRuleId : kFallbackRule;
  for (BlockDifficultSubItem& item : rules.items) {
    // Weights of 50 (reduceRate 10) and 30 (addRate 5) become 40 and 35 when the first rule is
    // drawn. The items are changed in place, so the next deal starts from the new weights.
    const std::int64_t drift = item.randRuleId == randRuleId ? -std::int64_t{item.reduceRate} : item.addRate;
    item.rate = Saturate(item.rate + drift);
  }
  return randRuleId;
}

// The clear count is served first and the others share what is left, so the three always add up to
// kSlotCount. Draws of 2 to clear and 3 to place give 2, 1 and 0.
BlockGenerator::Counts BlockGenerator::RandomRandRule(const BlockRandRule& rule) {
  const int clearCnt = std::clamp(RandomRandRuleCnt(rule.clearItem), 0, kSlotCount);
  const int rest = kSlotCount - clearCnt;
  const int downCnt = rest > 0 ? std::clamp(RandomRandRuleCnt(rule.downItem), 0, rest) : 0;
  return {clearCnt, downCnt, rest - downCnt};
}

// The lists keep pointers, not copies, so the pool's items must stay in place until the picks are
// done.
void BlockGenerator::CountBlockList(int blockPoolId) {
  const GameAlgorithm& board = GameAlgorithm::Instance();
  _canClearBlocks.clear();
  _canDownBlocks.clear();
  _allBlocks.clear();
  for (const BlockPoolItem& item : _config.GetBlockPoolById(blockPoolId)) {
    _allBlocks.push_back(&item);
    if (!board.Algorithm_CanDown(*item.shape)) continue;
    _canDownBlocks.push_back(&item);
    const auto best = board.Algorithm_CanMatch(*item.shape);
    // A shape whose best drop clears more than four lines stays placeable but is no clearing
    // candidate. The clearing list is therefore part of the placeable list, and that is part of
    // the whole pool.
    if (best && best->clearLineCnt <= kMostLinesOfACandidate) _canClearBlocks.push_back(&item);
  }
}

// A draw that yields nothing adds no id, so the list can fall short and is topped up afterwards.
// With counts 2, 1, 0 and no clearing candidate, one id is found and the two missing ones come
// from the placeable shapes if needConvert is set.
std::vector<int> BlockGenerator::PickShapes(Counts counts, int wanted, bool needConvert) const {
  std::vector<int> ids;
  ids.reserve(kSlotCount);
  const auto missing = [&] { return wanted - static_cast<int>(ids.size()); };
  const auto pick = [&ids](const Candidates& candidates, int times) {
    for (int i = 0; i < times; ++i) {
      if (const std::optional<int> id = GetRandomBlockId(candidates)) ids.push_back(*id);
    }
  };
  pick(_canClearBlocks, counts.clearCnt);
  pick(_canDownBlocks, counts.downCnt);
  pick(_allBlocks, counts.randCnt);
  if (needConvert && missing() > 0 && !_canDownBlocks.empty()) {
    Trace().Log("暂时没有可消除块满足条件,{0}个可消除块转化为可放置块", missing());
    pick(_canDownBlocks, missing());
  }
  // A deal is never short, so that the record and the slots agree, even when nothing fits or weighs anything.
  pick(_allBlocks, missing());
  // Cuts a list that is too long as well as padding a short one. Padding needs at least one shape
  // in the pool.
  ids.resize(wanted, _allBlocks.front()->id);
  return ids;
}

}  // namespace tavinore
