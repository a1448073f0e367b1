#pragma once

#include <vector>

#include "engine/logic/GenerationConfig.h"

namespace tavinore {

// Chooses the groups of a deal. The score and the compensations give a difficulty, and that a pool of shapes;
// the situation gives a rule; the rule says how many of the groups must be able to clear a line and how many
// must at least fit. Everything that carries over between deals lives in the game's record.
class BlockGenerator {
 public:
  struct Counts {
    int clearCnt = 0;
    int downCnt = 0;
    int randCnt = 0;
  };

  explicit BlockGenerator(const GenerationConfig& config) : _config(config) {}

  // Three groups of different colours. `easing` is the mode's own addition to the difficulty.
  std::vector<BlockGroupItem> Deal(GameData& game, bool refresh, int easing);
  // Groups for the free slots beside a returned one that fits nowhere.
  std::vector<BlockGroupItem> Fill(const GameData& game, int cnt);

  // The steps of a deal. This one counts the revive's and the refresh's compensations down.
  int DifficultDiff(GameData& game, int easing) const;
  BlockCreateType GetNowBlockCreateType(const GameData& game, bool useProp) const;
  // Draws a rule and lets the weights drift.
  static int GetRandomBlockRandId(BlockDifficultItem& rules);
  static Counts RandomRandRule(const BlockRandRule& rule);

 private:
  using Candidates = std::vector<const BlockPoolItem*>;

  std::vector<int> CreateBlockList(GameData& game, bool refresh, int easing);
  std::vector<int> FilleNewBlockList(const GameData& game, int cnt);
  void CountBlockList(int blockPoolId);
  std::vector<int> PickShapes(Counts counts, int wanted, bool needConvert) const;

  const GenerationConfig& _config;
  Candidates _canClearBlocks;
  Candidates _canDownBlocks;
  Candidates _allBlocks;
};

}  // namespace tavinore
