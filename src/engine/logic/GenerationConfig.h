#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "app/config/GameConfig.h"
#include "app/config/GameSimulateConfig.h"
#include "engine/board/Shape.h"
#include "engine/logic/GameData.h"

namespace tavinore {

struct BlockPoolItem {
  int id = 0;  // A shape.
  int rate = 0;
  int changeRate = 0;  // The percentage that magic cards add to the weight.
  const Shape* shape = nullptr;

  int Rate() const;
};

using BlockPool = std::vector<BlockPoolItem>;

struct BlockRandRuleSubItem {
  int num = 0;
  int rate = 0;
};
using BlockRandRuleItem = std::vector<BlockRandRuleSubItem>;

// Weighted counts of the groups of a deal that must be able to clear a line, and that must fit.
struct BlockRandRule {
  BlockRandRuleItem clearItem;
  BlockRandRuleItem downItem;
};

// The tables that both modes have, parsed and checked as a whole when their file loads, so that no lookup can
// fail in the middle of a game.
class GenerationConfig {
 public:
  struct Rows {
    std::string_view tablePrefix;  // For error messages.
    const std::vector<gameconf::RangeConfDefine>& ranges;
    const std::vector<gameconf::BlockDifficultConfDefine>& difficulties;
    const std::vector<gameconf::BlockRandConfDefine>& rules;
    const std::vector<gameconf::BlockPoolConfDefine>& pools;
    const std::vector<gameconf::ScoreConfDefine>& scores;
    const std::vector<gameconf::SuperConfDefine>& freezes;
    const std::vector<gameconf::BlockConfDefine>& shapes;
    const std::vector<gameconf::GameGlobclConfDefine>& globals;
  };

  GenerationConfig(const GenerationConfig&) = delete;
  GenerationConfig& operator=(const GenerationConfig&) = delete;

  const ModeTuning& Tuning() const { return _tuning; }

  int GetDifficultIdByScore(int score) const;
  int GetMaxDifficultCnt() const { return static_cast<int>(_tables.difficulties.size()); }
  // The ids run from 1 to GetMaxDifficultCnt.
  const gameconf::BlockDifficultConfDefine& GetDifficultConfById(int id) const;
  BlockDifficult ParseBlockDifficult(int difficultId) const;
  const BlockRandRule* GetBlockRandRule(int randRuleId) const;
  const BlockPool& GetBlockPoolById(int poolId) const { return _tables.pools.at(poolId); }
  // In every pool.
  void UpdateBlockRate(int blockId, int changeRate);
  // Without cells for an id that has no row.
  const Shape& GetBlockShapeById(int id) const;
  int GetClearScoreByCnt(int cnt, bool freeze) const;
  // The last row for a level that has none.
  const gameconf::SuperConfDefine& GetSuperConfByLevel(int level) const;

  // The tree game's and the normal game's bar above the board: units per point, and the points that count as
  // near.
  float GetNowScale() const;
  int GetNearByScoreDiff() const;

 protected:
  explicit GenerationConfig(ModeTuning& tuning) : _tuning(tuning) {}
  ~GenerationConfig() = default;

  // Throws with the table and row named, and then changes nothing.
  void LoadTables(const Rows& rows);
  static int GlobalInt(const Rows& rows, std::string_view key);
  static std::pair<int, int> GlobalPair(const Rows& rows, std::string_view key);

 private:
  struct Tables {
    std::vector<gameconf::RangeConfDefine> ranges;
    std::map<int, gameconf::BlockDifficultConfDefine> difficulties;
    std::map<int, BlockRandRule> rules;
    std::map<int, BlockPool> pools;
    std::map<int, gameconf::ScoreConfDefine> scores;
    std::vector<gameconf::SuperConfDefine> freezes;
    std::map<int, Shape> shapes;
  };

  static Tables Parse(const Rows& rows);
  static ModeTuning ParseTuning(const Rows& rows);

  ModeTuning& _tuning;
  Tables _tables;
  Shape _noShape;
};

}  // namespace tavinore
