#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/board/Block.h"

namespace tavinore {

// Clears in a row. Those of the main guide do not count.
struct ComboData {
  int _comboCnt = 0;
  int MaxComboCnt = 5;
  JSON_FIELDS(_comboCnt, MaxComboCnt)

  void Clear() { _comboCnt = 0; }
  void Add(bool combo);
  // What a drop would make of the count, for its preview.
  int PreviewAdd(bool clear) const;
};

// A group as it is dealt.
struct BlockGroupItem {
  int id = 0;
  int color = 0;
  JSON_FIELDS(id, color)
};

// A group that waits in a slot.
struct BlockGroupCacheItem {
  int id = 0;
  int color = 0;
  int index = 0;
  JSON_FIELDS(id, color, index)
};

enum class BlockGameItemType { None, Copy, Energy, Card };

// A prop lying on the board.
struct BlockGameItem {
  Block block;
  BlockGameItemType type = BlockGameItemType::None;
  int value = 0;  // The energy it gives.
  JSON_FIELDS(block, type, value)
};

// A rand rule's weight, which falls by reduceRate when the rule is drawn and rises by addRate when another
// is.
struct BlockDifficultSubItem {
  int randRuleId = 0;
  int rate = 0;
  int addRate = 0;
  int reduceRate = 0;
  JSON_FIELDS(randRuleId, rate, addRate, reduceRate)
};

struct BlockDifficultItem {
  std::vector<BlockDifficultSubItem> items;
  JSON_FIELDS(items)
};

// The situation that a deal is made in. "Diamond" is a freeze.
enum class BlockCreateType { Diamond, Refresh, DiamondPre, Combo, Normal };

// The highest difficulty that the game has reached, with its drifting weights for each situation.
struct BlockDifficult {
  int difficultId = 0;
  std::optional<BlockDifficultItem> diamond;
  std::optional<BlockDifficultItem> refresh;
  std::optional<BlockDifficultItem> diamondPre;
  std::optional<BlockDifficultItem> combo;
  std::optional<BlockDifficultItem> normal;
  JSON_FIELDS(difficultId, diamond, refresh, diamondPre, combo, normal)

  // By BlockCreateType.
  auto Items() { return std::array{&diamond, &refresh, &diamondPre, &combo, &normal}; }
  auto Items() const { return std::array{&diamond, &refresh, &diamondPre, &combo, &normal}; }
};

// A game of either mode, complete enough to resume it where it stopped.
struct GameData {
  bool start = false;  // A game is in progress.
  int nowScore = 0;
  ComboData comboData;
  std::string blocks;  // The board as text, as of the last save.
  std::vector<BlockGroupCacheItem> blockGroupItems;
  int videoCnt = 0;  // Revives that an ad paid for.
  int reviveCnt = 0;
  int refreshCnt = 0;
  bool showNewScore = false;     // The new best score has been celebrated.
  bool effectGame = false;       // Easier, after a run of decent games. Normal mode only.
  bool dayEffectGame = false;    // Easier, as the day's first game. Normal mode only.
  int reviveRemainDiffCnt = 0;   // Deals that are still eased after a revive,
  int refreshRemainDiffCnt = 0;  // and after a refresh.
  int energy = 0;                // May exceed maxEnergy.
  int maxEnergy = 10;
  bool inFreeze = false;
  int remainFreezeCnt = 0;
  int maxRemainFreezeCnt = 0;
  std::vector<BlockGameItem> blockPropList;  // As of the last save.
  int freezeLevel = 1;
  BlockDifficult blockDifficult;
  std::vector<Block> lastClearDownBlock;  // The last drop that completed a line.
  bool surpriseLucky = false;             // The surprise wheel has been planted.
  JSON_FIELDS(start, nowScore, comboData, blocks, blockGroupItems, videoCnt, reviveCnt, refreshCnt,
              showNewScore, effectGame, dayEffectGame, reviveRemainDiffCnt, refreshRemainDiffCnt, energy,
              maxEnergy, inFreeze, remainFreezeCnt, maxRemainFreezeCnt, blockPropList, freezeLevel,
              blockDifficult, lastClearDownBlock, surpriseLucky)

  // Back to a fresh record. The difficulty's weights stay until the next deal replaces them.
  void ClearData();
  const BlockGroupCacheItem* GroupInSlot(int index) const;
};

using TreeGameData = GameData;

}  // namespace tavinore
