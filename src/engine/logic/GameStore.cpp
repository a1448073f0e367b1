/*
 * Loads, saves and clears a mode's running game under the store's key. A loaded game passes three
 * checks, first the board, then the waiting groups and difficulty, then the counters, so that
 * later code can index cells and look up shapes and rules without testing them again. The deal
 * check needs the tables of the mode, which is why loading takes a config.
 */
#include "engine/logic/GameStore.h"

#include <algorithm>

#include "app/saved/SavedRecord.h"
#include "app/utils/StringUtils.h"
#include "framework/LogManager.h"
#include "platform/prefs/Prefs.h"

namespace tavinore {
namespace {

// Far beyond any real game, and small enough that counting on from it cannot overflow.
constexpr int kMostOfACounter = 1'000'000'000;

void CheckBoard(const GameData& game) {
  const std::vector<int> cells = StringUtils::ToInts(game.blocks);
  // A record without any cells passes too; a partly filled list does not.
  Require(cells.empty() || cells.size() == kCellCount, "the board has the wrong number of cells");
  for (const int cell : cells) RequireInRange(cell, BlockColor::None, BlockColor::Freeze, "a cell's value");
  Require(std::ranges::all_of(game.lastClearDownBlock, &Block::OnBoard),
          "the last clear lies outside the board");
  for (const BlockGameItem& prop : game.blockPropList) {
    Require(prop.block.OnBoard(), "a prop lies outside the board");
    RequireInRange(prop.type, BlockGameItemType::Copy, BlockGameItemType::Energy, "a prop's type");
    RequireAtLeast(prop.value, 0, "a prop's value");
  }
}

void CheckDeal(const GameData& game, const GenerationConfig& config) {
  for (const BlockGroupCacheItem& group : game.blockGroupItems) {
    RequireInRange(group.index, 0, kSlotCount - 1, "a group's slot");
    RequireInRange(group.color, BlockColor::Green, BlockColor::Yellow, "a group's colour");
    // The lookup gives one group for a slot, so of two groups that share it at least one is not
    // the group found, and the check fails.
    Require(game.GroupInSlot(group.index) == &group, "two groups share a slot");
    // GetBlockShapeById answers an unknown id with a shape without cells, so empty offsets mean
    // that the tables have no such row.
    Require(!config.GetBlockShapeById(group.id).Offsets().empty(), "a group has an unknown shape");
  }
  RequireInRange(game.blockDifficult.difficultId, 0, config.GetMaxDifficultCnt(), "difficultId");
  // Id 0 has no row in the tables, so there are no lists to check.
  if (game.blockDifficult.difficultId == 0) return;
  for (const auto* situation : game.blockDifficult.Items()) {
    Require(situation->has_value(), "the difficulty lacks a list of rules");
    for (const BlockDifficultSubItem& item : (*situation)->items) {
      // The record carries its own copy of the rule ids, and the tables may have changed since it
      // was saved.
      Require(config.GetBlockRandRule(item.randRuleId) != nullptr, "the difficulty names an unknown rule");
    }
  }
}

void CheckCounters(const GameData& game) {
  Require(game.nowScore >= 0 && game.energy >= 0, "score or energy is negative");
  for (const int counter : {game.videoCnt, game.reviveCnt, game.refreshCnt, game.reviveRemainDiffCnt,
                            game.refreshRemainDiffCnt, game.comboData.MaxComboCnt}) {
    RequireInRange(counter, 0, kMostOfACounter, "a counter");
  }
  // MaxComboCnt has passed its own check above, so this range cannot be upside down.
  RequireInRange(game.comboData._comboCnt, 0, game.comboData.MaxComboCnt, "the combo");
  RequireAtLeast(game.maxEnergy, 1, "maxEnergy");
  RequireInRange(game.freezeLevel, 1, kMostOfACounter, "freezeLevel");
  RequireAtLeast(game.maxRemainFreezeCnt, 1, "maxRemainFreezeCnt");
  // A running freeze needs at least one turn left to spend; outside a freeze 0 is fine.
  RequireAtLeast(game.remainFreezeCnt, game.inFreeze ? 1 : 0, "remainFreezeCnt");
}

}  // namespace

GameData GameStore::LoadGameData(const GenerationConfig& config) const {
  const auto check = [&config](const GameData& game) {
    // A record of a game that has not started is accepted as it is, since its fields are not in
    // play.
    if (!game.start) return;
    CheckBoard(game);
    CheckDeal(game, config);
    CheckCounters(game);
  };
  // The raw text is logged before it is parsed, so the log has it even when the record is then
  // refused. It goes in as an argument, as braces in it would otherwise be read as format fields.
  if (const std::string text = Prefs::GetString(_key); !text.empty()) LogManager::Instance().Log("{}", text);
  return SavedRecord::Load<GameData>(_key, check).value_or(GameData{});
}

void GameStore::SaveGameData(const GameData& gameData) const {
  SavedRecord::Save(_key, gameData, _logPrefix);
}

void GameStore::ClearGameData() const {
  SavedRecord::WriteText(_key, "", _logPrefix, SavedRecord::Flush::Yes);
}

}  // namespace tavinore
