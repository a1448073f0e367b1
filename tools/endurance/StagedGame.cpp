/*
 * Makes up a game in mid-play from dice rolls, saves it under the game's own keys, reads the same
 * form back from the running game and renders it as text. Drawing follows an order that later
 * steps rely on: the freeze shapes the board, the board and any pending card choice shape the
 * groups, and the groups decide where some props lie. Since the choices come from the dice,
 * adding, dropping or reordering a roll changes the game that the same dice give.
 */
#include "endurance/StagedGame.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <bit>

#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/StringUtils.h"
#include "engine/BlockGameManager.h"
#include "engine/board/GameAlgorithm.h"
#include "services/props/PropManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore::endurance {
namespace {

constexpr int kMostShapeId = 64;
constexpr int kPropEnergy = 30;
constexpr int kLastLevel = 4;
constexpr int kMostMilestones = 3;
constexpr int kMilestonesWithin = 60;
constexpr int kFarAway = 100'000;  // No batch of milestones is added to those staged.

using Cells = std::vector<int>;

bool IsFilled(int value) {
  return value != BlockColor::None;
}

// Bit i stands for cell index i, and ice counts as filled. With only cells 0 and 3 filled the mask
// is 9.
CellMask MaskOf(const Cells& cells) {
  CellMask mask = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (IsFilled(cells[i])) mask |= CellMask{1} << i;
  }
  return mask;
}

Block Along(bool row, int line, int along) {
  return row ? Block{line, along} : Block{along, line};
}

bool IsFull(const Cells& cells, bool row, int line) {
  for (int along = 0; along < kBoardSize; ++along) {
    if (!IsFilled(cells.at(Along(row, line, along).Index()))) return false;
  }
  return true;
}

// No line is full at rest but the ice of a freeze. The lines through `kept` stay as they are.
void OpenFullLines(Dice& dice, Cells& cells, std::optional<int> keptRow = {}) {
  // Emptying a cell cannot fill a line, so the rows opened first stay open while the columns are
  // done.
  for (const bool row : {true, false}) {
    for (int line = 0; line < kBoardSize; ++line) {
      if ((row && line == keptRow) || !IsFull(cells, row, line)) continue;
      int along = dice.Between(0, kBoardSize - 1);
      // The hole in a column must miss the kept row, so it moves one row on, and from the last row
      // it wraps to row 0.
      if (!row && along == keptRow) along = (along + 1) % kBoardSize;
      cells.at(Along(row, line, along).Index()) = BlockColor::None;
    }
  }
}

Cells DrawBoard(Dice& dice, bool inFreeze) {
  Cells cells(kCellCount, BlockColor::None);
  const int density = dice.Between(30, 85);
  for (int& cell : cells) {
    if (dice.Between(1, 100) <= density) cell = dice.Between(BlockColor::Green, BlockColor::Yellow);
  }
  // Lays up to three lines that a single cell would complete. A later line may cross an earlier
  // one and fill its gap, which is why full lines are opened afterwards.
  for (int lines = dice.Between(0, 3); lines > 0; --lines) {
    const bool row = dice.OneIn(2);
    const int line = dice.Between(0, kBoardSize - 1);
    const int gap = dice.Between(0, kBoardSize - 1);
    for (int along = 0; along < kBoardSize; ++along) {
      int& cell = cells.at(Along(row, line, along).Index());
      cell = along == gap ? BlockColor::None : dice.Between(BlockColor::Green, BlockColor::Yellow);
    }
  }
  OpenFullLines(dice, cells);
  if (inFreeze && dice.OneIn(3)) {
    const int row = dice.Between(0, kBoardSize - 1);
    for (int column = 0; column < kBoardSize; ++column)
      cells.at(Block{row, column}.Index()) = BlockColor::Freeze;
    // The ice may have closed a column whose only gap lay in this row.
    OpenFullLines(dice, cells, row);
  }
  return cells;
}

std::vector<Block> Placement(const Shape& shape, Dice& dice, CellMask filled) {
  std::vector<Block> origins;
  // `fitting & (fitting - 1)` drops the lowest set bit, so the loop visits each fitting origin
  // once: 0b1010 gives index 1, then 3.
  for (CellMask fitting = shape.FittingOrigins(filled); fitting != 0; fitting &= fitting - 1)
    origins.push_back(Block::FromIndex(std::countr_zero(fitting)));
  return origins.empty() ? std::vector<Block>() : shape.CellsAt(dice.Pick(origins));
}

// One at least fits, unless a pending choice holds the end test off.
void DrawGroups(Dice& dice, const GenerationConfig& config, const Cells& cells, bool mustFit,
                GameData& game) {
  // In a freeze the filled cells do not limit where a group fits, so the board counts as empty.
  const CellMask filled = game.inFreeze ? 0 : MaskOf(cells);
  std::vector<int> slots{0, 1, 2};
  // Lopsided towards the last group of a deal, which the end test and copy props meet most.
  const int count = dice.OneIn(2) ? 1 : dice.Between(2, kSlotCount);
  // Each try deals afresh; after twenty without a fit the last deal stands.
  for (int attempt = 0; attempt < 20; ++attempt) {
    game.blockGroupItems.clear();
    bool anyFits = false;
    for (int i = 0; i < count; ++i) {
      // Shuffles only as far as needed: each pick comes from the slots not used yet, so none
      // repeats. From 0, 1, 2, a first pick of index 2 leaves 2, 1, 0, and the next pick is
      // between 1 and 0.
      std::swap(slots.at(i), slots.at(i + dice.IndexBelow(slots.size() - i)));
      const int slot = slots.at(i);
      int id = 0;
      while (config.GetBlockShapeById(id).Offsets().empty()) id = dice.Between(1, kMostShapeId);
      anyFits = anyFits || config.GetBlockShapeById(id).FittingOrigins(filled) != 0;
      game.blockGroupItems.push_back({id, dice.Between(BlockColor::Green, BlockColor::Yellow), slot});
    }
    if (anyFits || !mustFit) return;
  }
}

void DrawProps(Dice& dice, const GenerationConfig& config, const Cells& cells, GameData& game) {
  const auto lay = [&](Block cell) {
    // A cell that is filled or has a prop already is passed over, so fewer props may be laid than
    // were rolled.
    if (IsFilled(cells.at(cell.Index())) ||
        std::ranges::count(game.blockPropList, cell, &BlockGameItem::block))
      return;
    const bool copy = dice.OneIn(2);
    // A copy prop holds 0, an energy prop 30 or 60.
    game.blockPropList.push_back({cell, copy ? BlockGameItemType::Copy : BlockGameItemType::Energy,
                                  copy ? 0 : kPropEnergy * dice.Between(1, 2)});
  };
  for (int props = dice.Between(0, 3); props > 0; --props)
    lay(Block::FromIndex(dice.Between(0, kCellCount - 1)));
  // Where a waiting group can take them.
  if (game.blockGroupItems.empty() || dice.OneIn(3)) return;
  // Picks one place where the group fits and lays props on cells it would cover there. In a freeze
  // that place may include filled cells, which `lay` passes over.
  const BlockGroupCacheItem& group = dice.Pick(game.blockGroupItems);
  const std::vector<Block> under =
      Placement(config.GetBlockShapeById(group.id), dice, game.inFreeze ? 0 : MaskOf(cells));
  for (int props = dice.Between(1, 2); props > 0 && !under.empty(); --props) lay(dice.Pick(under));
}

void DrawCards(Dice& dice, int score, StagedGame& staged) {
  const TreeGameConfigManager& config = TreeGameConfigManager::Instance();
  // Stops at the first id without a rule, so card ids have to run on from 1 without gaps.
  for (int cardId = 1; const CardRule* rule = config.GetCardRuleByCardId(cardId); ++cardId) {
    if (rule->IsInstant() || rule->addLimit < 1) continue;
    const bool held = cardId == CardId::kFreezeTurns ? dice.OneIn(2) : dice.OneIn(4);
    if (held) staged.cards.addLimitMap.emplace_back(cardId, dice.Between(1, rule->addLimit));
  }
  staged.cards.cardCnt = dice.Between(1, 6);
  // A pending choice lets StagedGame::Draw deal groups of which none need fit.
  staged.cards.remainCardCnt = dice.OneIn(3) ? dice.Between(1, 2) : 0;

  staged.track = {.createNowScore = kFarAway, .lastScore = score};
  std::vector<int> ahead;
  // A score of 100 gives milestones from 101 to 160, all above lastScore. Two may share a score,
  // and sorting puts the nearest first.
  for (int count = dice.Between(0, kMostMilestones); count > 0; --count)
    ahead.push_back(score + dice.Between(1, kMilestonesWithin));
  std::ranges::sort(ahead);
  for (const int milestone : ahead) {
    const auto type =
        dice.Pick(std::array{BlockGameItemType::Card, BlockGameItemType::Energy, BlockGameItemType::Copy});
    staged.track.treeRankPropItems.push_back({milestone, type});
  }
}

std::string_view NameOf(BlockGameItemType type) {
  switch (type) {
    case BlockGameItemType::Copy: return "copy";
    case BlockGameItemType::Energy: return "energy";
    case BlockGameItemType::Card: return "card";
    case BlockGameItemType::None: break;
  }
  return "none";
}

}  // namespace

GameLogic& LogicOf(GameMode mode) {
  if (mode == GameMode::Tree) return TreeGameManager::Instance();
  return BlockGameManager::Instance();
}

StagedGame StagedGame::Draw(Dice& dice, GameMode mode) {
  StagedGame staged{.mode = mode};
  const GenerationConfig& config = LogicOf(staged.mode).Config();
  GameData& game = staged.game;
  game.start = true;
  game.surpriseLucky = true;  // The wheel's own chance is no part of a move.
  game.nowScore = dice.Between(0, 4000);
  game.comboData._comboCnt = dice.Between(0, game.comboData.MaxComboCnt);
  game.freezeLevel = dice.OneIn(2) ? 1 : dice.Between(2, kLastLevel);
  const gameconf::SuperConfDefine& level = config.GetSuperConfByLevel(game.freezeLevel);
  game.maxEnergy = level.Energy;
  game.maxRemainFreezeCnt = level.FreezeCnt;
  game.inFreeze = dice.OneIn(4);
  if (game.inFreeze) {
    game.remainFreezeCnt = dice.Between(1, 3);
    // Energy goes past the maximum by no more than the turns already spent: with a maximum of 100
    // and 2 of 5 turns left, it lies between 100 and 103. The level's FreezeCnt must not be below
    // the turns rolled, which can be 3.
    game.energy = game.maxEnergy + dice.Between(0, game.maxRemainFreezeCnt - game.remainFreezeCnt);
  } else {
    // Half of these games stand 0 to 3 short of the maximum, where a little more energy reaches
    // it; the rest stand anywhere below it.
    game.energy = dice.OneIn(2) ? game.maxEnergy - dice.Between(0, 3) : dice.Between(0, game.maxEnergy - 1);
  }

  const Cells cells = DrawBoard(dice, game.inFreeze);
  // Each number is followed by a comma, the last included: 2 and 5 become "2,5,".
  for (const int cell : cells) game.blocks += fmt::format("{},", cell);
  if (staged.mode == GameMode::Tree) DrawCards(dice, game.nowScore, staged);
  DrawGroups(dice, config, cells, staged.cards.remainCardCnt == 0 || dice.OneIn(2), game);
  DrawProps(dice, config, cells, game);
  staged.revives = dice.Between(0, 1);
  staged.refreshes = dice.Between(0, 2);
  return staged;
}

StagedGame StagedGame::Shown(GameMode mode) {
  const GameLogic& logic = LogicOf(mode);
  StagedGame shown{.mode = mode, .game = logic.Data()};
  // The cells and board props are read from the objects that hold them in play, in place of the
  // fields copied from Data().
  shown.game.blocks = GameAlgorithm::Instance().MapToString();
  shown.game.blockPropList = logic.Props().All();
  if (mode == GameMode::Tree) {
    shown.cards = TreeCardManager::Instance().GetInfo();
    shown.track = TreeGamePropManager::Instance().GetInfo();
  }
  shown.revives = PropManager::Instance().GetPropCnt(PropId::BooomPropId);
  shown.refreshes = PropManager::Instance().GetPropCnt(PropId::RefreshPropId);
  return shown;
}

void StagedGame::Store() const {
  const bool tree = mode == GameMode::Tree;
  SavedRecord::Save(tree ? KeyConfig::TreeGameData_Key : KeyConfig::GameData_Key, game, "");
  if (tree) {
    SavedRecord::Save(KeyConfig::TreeCard_Key, cards, "");
    SavedRecord::Save(KeyConfig::TreeGameProp_Key, track, "");
  }
  PropManager& props = PropManager::Instance();
  // Passes the difference, since the call takes a change and not a total: 2 staged with 5 held
  // adds -3.
  props.AddPropCnt(PropId::BooomPropId, revives - props.GetPropCnt(PropId::BooomPropId));
  props.AddPropCnt(PropId::RefreshPropId, refreshes - props.GetPropCnt(PropId::RefreshPropId));
}

std::string StagedGame::Describe() const {
  std::string text = fmt::format(
      "{} game, score {}, combo {}, energy {}/{} at level {}, {}\n{}groups (slot: shape):",
      mode == GameMode::Tree ? "tree" : "normal", game.nowScore, game.comboData._comboCnt, game.energy,
      game.maxEnergy, game.freezeLevel,
      game.inFreeze ? fmt::format("a freeze with {} turns left", game.remainFreezeCnt) : "no freeze",
      Picture(StringUtils::ToInts(game.blocks), game.blockPropList));
  for (const BlockGroupCacheItem& group : game.blockGroupItems)
    text += fmt::format(" {}: {}", group.index, group.id);
  for (const BlockGameItem& prop : game.blockPropList) {
    if (prop.type == BlockGameItemType::Energy)
      text += fmt::format("\nthe energy prop at row {}, column {} holds {}", prop.block.row,
                          prop.block.column, prop.value);
  }
  text += fmt::format("\nrevive cards {}, refreshes {}", revives, refreshes);
  if (mode != GameMode::Tree) return text;
  Json::IntMap stacks = cards.addLimitMap;
  // Stacks of 0 are left out of the text alone, as `stacks` is a copy.
  std::erase_if(stacks, [](const auto& entry) { return entry.second == 0; });
  text += fmt::format("\ncard stacks {}, {} choices pending, the next is choice {}\nmilestones:",
                      Json::ToJson(stacks), cards.remainCardCnt, cards.cardCnt);
  for (const TreeRankPropItem& item : track.treeRankPropItems) {
    if (item.score > track.lastScore) text += fmt::format(" {} at {}", NameOf(item.propType), item.score);
  }
  return text;
}

std::string Picture(const std::vector<int>& cells, const std::vector<BlockGameItem>& props) {
  std::string picture;
  for (const Block cell : kAllBlocks) {
    // When there are fewer numbers than cells, the rest of the board is drawn as empty.
    const int value = cell.Index() < std::ssize(cells) ? cells[cell.Index()] : BlockColor::None;
    char mark = value == BlockColor::Freeze ? '*' : IsFilled(value) ? '#' : '.';
    const auto prop = std::ranges::find(props, cell, &BlockGameItem::block);
    // A prop's mark replaces the cell's, and any type but Copy shows as 'e'.
    if (prop != props.end()) mark = prop->type == BlockGameItemType::Copy ? 'c' : 'e';
    // Numbered, since a log shows a line only once.
    if (cell.column == 0) picture += fmt::format("{} ", cell.row);
    picture += mark;
    if (cell.column == kBoardSize - 1) picture += '\n';
  }
  return picture;
}

}  // namespace tavinore::endurance
