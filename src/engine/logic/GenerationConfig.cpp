/*
 * Parses a mode's table rows into maps by id and answers the lookups of a running game from them.
 * Parsing follows the references between tables: shapes come before the pools that point to them,
 * and pools and rules before the difficulties that name them. Lookups that use at() lean on the
 * checks made here, so a check can be dropped only together with a change to its lookup. After
 * loading, UpdateBlockRate alters the pool weights in place.
 */
#include "engine/logic/GenerationConfig.h"

#include <fmt/core.h>

#include <cmath>

#include "app/config/ConfigFile.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "platform/core/Math.h"

namespace tavinore {

using namespace gameconf;

namespace {

// Every row and every column full at once, the highest line count that needs a score.
constexpr int kMostLines = 2 * kBoardSize;
constexpr float kBarLength = 425;
constexpr float kNearLength = 65;

std::vector<std::pair<int, int>> ParseWeights(std::string_view text) {
  std::vector<std::pair<int, int>> weights;
  for (const std::string_view part : StringUtils::Split(text, ';')) {
    // Empty parts, such as one after a trailing semicolon, are skipped instead of failing in
    // Parse.
    if (!part.empty()) weights.push_back(QuickUtils::Parse(part));
  }
  return weights;
}

BlockRandRuleItem ParseCounts(std::string_view text) {
  BlockRandRuleItem counts;
  for (const auto& [num, rate] : ParseWeights(text)) counts.push_back({num, rate});
  return counts;
}

Shape ParseShape(std::string_view text) {
  std::vector<Block> offsets;
  for (const auto& cell : StringUtils::ToTuples(text, 2)) offsets.push_back({cell[0], cell[1]});
  // Different cells may meet the two conditions: (0,1) with (1,0) passes, although neither is
  // (0,0).
  Require(
      std::ranges::count(offsets, 0, &Block::row) > 0 && std::ranges::count(offsets, 0, &Block::column) > 0,
      "a shape needs a cell in row 0 and one in column 0");
  Shape shape(std::move(offsets));
  // Equal cells share one bit of the mask, so three offsets with two alike give 2 bits against 3
  // and fail.
  Require(std::popcount(shape.MaskAt(0)) == std::ssize(shape.Offsets()), "a cell is listed twice");
  return shape;
}

BlockPool ParsePool(std::string_view text, const std::map<int, Shape>& shapes) {
  BlockPool pool;
  for (const auto& [id, rate] : ParseWeights(text)) {
    Require(shapes.contains(id), fmt::format("there is no shape {}", id));
    // A shape that is listed again weighs what it did the first time.
    const BlockPoolItem* first = ConfigFile::FindRow(pool, &BlockPoolItem::id, id);
    // The pointer leads into the map of shapes. Map nodes stay where they are when the map is
    // moved, so it survives the move into _tables, but a copy of Tables would still point into the
    // original. A shape listed at 10 and again at 50 gives two entries of 10 each.
    pool.push_back({.id = id, .rate = first ? first->rate : rate, .shape = &shapes.at(id)});
  }
  Require(!pool.empty(), "the pool is empty");
  return pool;
}

// Used both to check a row while loading and to build the result of ParseBlockDifficult, so what
// was checked is what the game gets. All five lists are set, which lets Parse dereference them
// without a test.
BlockDifficult ParseDifficulty(const BlockDifficultConfDefine& row) {
  const auto parse = [](std::string_view text) {
    BlockDifficultItem item;
    for (const auto& v : StringUtils::ToTuples(text, 4)) item.items.push_back({v[0], v[1], v[2], v[3]});
    return item;
  };
  return {row.Id,
          parse(row.DiamondRand),
          parse(row.ReflashRand),
          parse(row.DiamondPreRand),
          parse(row.ComboRand),
          parse(row.NormalRand)};
}

template <class Map>
void RequireIdsUpTo(int last, const Map& rows, std::string_view table) {
  for (int id = 1; id <= last; ++id)
    Require(rows.contains(id), fmt::format("{}: row {} is missing", table, id));
}

}  // namespace

// A rate of 50 with a changeRate of 30 gives 50 * 130 / 100 = 65; the division drops any fraction.
// The product is made in 64 bits so that large values cannot overflow, and a changeRate below -100
// ends at 0 instead of a negative weight.
int BlockPoolItem::Rate() const {
  return std::max(Saturate(rate * (std::int64_t{changeRate} + 100) / 100), 0);
}

// Both parses finish before either result is stored, so one that throws leaves the old tables and
// tuning together. A successful reload also drops the percentages set by UpdateBlockRate, as new
// pool items start at 0.
void GenerationConfig::LoadTables(const Rows& rows) {
  const ModeTuning tuning = ParseTuning(rows);
  _tables = Parse(rows);
  _tuning = tuning;
}

GenerationConfig::Tables GenerationConfig::Parse(const Rows& rows) {
  const auto name = [&rows](std::string_view table) { return fmt::format("{}{}", rows.tablePrefix, table); };
  // These two stay lists in row order, because their lookups depend on it: one takes the first
  // range that reaches the score, the other falls back to the last row.
  Tables tables{.ranges = rows.ranges, .freezes = rows.freezes};

  ConfigFile::ForEachRow(name("BlockConf"), rows.shapes, [&](const BlockConfDefine& row) {
    RequireAtLeast(row.Id, 1, "Id");
    tables.shapes.emplace(row.Id, ParseShape(row.Coordinate));
  });
  ConfigFile::ForEachRow(name("BlockPoolConf"), rows.pools, [&](const BlockPoolConfDefine& row) {
    tables.pools.emplace(row.BlockPool, ParsePool(row.BlockWeight, tables.shapes));
  });
  ConfigFile::ForEachRow(name("BlockRandConf"), rows.rules, [&](const BlockRandConfDefine& row) {
    tables.rules.emplace(row.Id, BlockRandRule{ParseCounts(row.ClearBlock), ParseCounts(row.PlaceableBlock)});
  });
  ConfigFile::ForEachRow(
      name("BlockDifficultConf"), rows.difficulties, [&](const BlockDifficultConfDefine& row) {
        Require(tables.pools.contains(row.BlockPool), fmt::format("there is no pool {}", row.BlockPool));
        // Parsed here only to check its rule ids; the row itself is what gets stored.
        const BlockDifficult difficulty = ParseDifficulty(row);
        for (const auto* situation : difficulty.Items()) {
          for (const BlockDifficultSubItem& item : (*situation)->items) {
            Require(tables.rules.contains(item.randRuleId),
                    fmt::format("there is no rule {}", item.randRuleId));
          }
        }
        tables.difficulties.emplace(row.Id, row);
      });
  ConfigFile::ForEachRow(name("ScoreConf"), rows.scores, [&](const ScoreConfDefine& row) {
    Require(row.Score >= 0 && row.SuperScore >= 0, "a score is negative");
    tables.scores.emplace(row.Id, row);
  });
  ConfigFile::ForEachRow(name("SuperConf"), rows.freezes, [](const SuperConfDefine& row) {
    Require(row.Energy >= 1 && row.FreezeCnt >= 1, "Energy and FreezeCnt must be at least 1");
  });

  // Without ranges GetDifficultIdByScore would return 0, below the first difficulty id, and
  // without freezes GetSuperConfByLevel would have no last row.
  Require(!rows.ranges.empty(), name("RangeConf is empty"));
  Require(!rows.freezes.empty(), name("SuperConf is empty"));
  RequireIdsUpTo(1, tables.rules, name("BlockRandConf"));
  // With three rows the ids must be 1, 2 and 3; 1, 2 and 4 fail at 3. This makes the row count
  // usable as the highest id. The minimum of 1 makes an empty table fail as well.
  RequireIdsUpTo(std::max(static_cast<int>(rows.difficulties.size()), 1), tables.difficulties,
                 name("BlockDifficultConf"));
  RequireIdsUpTo(kMostLines, tables.scores, name("ScoreConf"));
  return tables;
}

ModeTuning GenerationConfig::ParseTuning(const Rows& rows) {
  ModeTuning t;
  std::tie(t.Refresh_Difficult_Diff, t.Refresh_Difficult_CD) = GlobalPair(rows, "Refresh_Difficult");
  std::tie(t.Revive_Difficult_Diff, t.Revive_Difficult_CD) = GlobalPair(rows, "Revive_Difficult");
  t.Combo_Difficult = GlobalInt(rows, "Combo_Difficult");
  std::tie(t.DiamondPre_Energy_Diff, t.DiamondPre_Down_Diff) = GlobalPair(rows, "DiamondPre_Difficult");
  std::tie(t.MaxRecord_Difficult, t.MaxRecord_Difficult_Diff) = GlobalPair(rows, "NewRecord_Difficult");
  t.Rank_Step = GlobalInt(rows, "Rank_Step");
  t.Refresh_MaxCnt = GlobalInt(rows, "Refresh_MaxCnt");
  t.Revive_MaxCnt = GlobalInt(rows, "Revive_MaxCnt");
  // GetNowScale divides by it.
  RequireAtLeast(t.Rank_Step, 1, fmt::format("{}GameGlobclConf Rank_Step", rows.tablePrefix));
  return t;
}

int GenerationConfig::GlobalInt(const Rows& rows, std::string_view key) {
  return ConfigFile::At(fmt::format("{}GameGlobclConf {}", rows.tablePrefix, key),
                        [&] { return StringUtils::ToInt(ConfigFile::GlobalValue(rows.globals, key)); });
}

std::pair<int, int> GenerationConfig::GlobalPair(const Rows& rows, std::string_view key) {
  return ConfigFile::At(fmt::format("{}GameGlobclConf {}", rows.tablePrefix, key),
                        [&] { return QuickUtils::Parse(ConfigFile::GlobalValue(rows.globals, key)); });
}

// Takes the first row whose Range is not below the score, so the rows must rise. With ranges 100
// and 300, a score of 100 gives the first row's Id, 101 the second's, and 301 passes both and
// gives the row count, 2.
int GenerationConfig::GetDifficultIdByScore(int score) const {
  for (const RangeConfDefine& row : _tables.ranges) {
    if (row.Range >= score) return row.Id;
  }
  return static_cast<int>(_tables.ranges.size());
}

const BlockDifficultConfDefine& GenerationConfig::GetDifficultConfById(int id) const {
  return _tables.difficulties.at(id);
}

BlockDifficult GenerationConfig::ParseBlockDifficult(int difficultId) const {
  return ParseDifficulty(GetDifficultConfById(difficultId));
}

// Null for an unknown id. The pointer leads into the loaded tables, so it must not be kept across
// LoadTables.
const BlockRandRule* GenerationConfig::GetBlockRandRule(int randRuleId) const {
  const auto rule = _tables.rules.find(randRuleId);
  return rule == _tables.rules.end() ? nullptr : &rule->second;
}

// Sets the percentage and does not add to it: 20 and then 30 leaves 30. Repeated entries of the
// shape within a pool all change, and an unknown id changes nothing.
void GenerationConfig::UpdateBlockRate(int blockId, int changeRate) {
  for (auto& [poolId, pool] : _tables.pools) {
    for (BlockPoolItem& item : pool) {
      if (item.id == blockId) item.changeRate = changeRate;
    }
  }
}

const Shape& GenerationConfig::GetBlockShapeById(int id) const {
  const auto shape = _tables.shapes.find(id);
  return shape == _tables.shapes.end() ? _noShape : shape->second;
}

// Expects 1 to kMostLines, for which Parse has required rows; at() throws for a count without one.
int GenerationConfig::GetClearScoreByCnt(int cnt, bool freeze) const {
  const ScoreConfDefine& row = _tables.scores.at(cnt);
  return freeze ? row.SuperScore : row.Score;
}

const SuperConfDefine& GenerationConfig::GetSuperConfByLevel(int level) const {
  const SuperConfDefine* row = ConfigFile::FindRow(_tables.freezes, &SuperConfDefine::Level, level);
  return row ? *row : _tables.freezes.at(_tables.freezes.size() - 1);
}

float GenerationConfig::GetNowScale() const {
  return kBarLength / static_cast<float>(_tuning.Rank_Step);
}

// Converts kNearLength back into points, the inverse of GetNowScale. With a Rank_Step of 850 the
// scale is 425 / 850 = 0.5, and 65 units are 130 points.
int GenerationConfig::GetNearByScoreDiff() const {
  return static_cast<int>(std::lrint(static_cast<float>(_tuning.Rank_Step) * kNearLength / kBarLength));
}

}  // namespace tavinore
