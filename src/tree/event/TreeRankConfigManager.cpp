/*
 * Loads the ladder's robot tables and answers lookups by robot kind or by place. A file is mapped
 * into a local copy, checked row by row, then checked for coverage, and is kept only when all of
 * that succeeds. The lookups return null or an empty list for a missing row, but the coverage
 * check rules that out for the score, robot and update tables within the ladder's size.
 */
#include "tree/event/TreeRankConfigManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/config/ConfigFile.h"
#include "app/config/DataConfig.h"
#include "app/utils/Require.h"

namespace tavinore {
namespace {

using namespace gameconf;
using ConfigFile::ForEachRow;

// Keeps the sum of places small: three kinds of robot and the player make at most 30,001, which
// also bounds the loop in CheckCoverage.
constexpr int kMaxRobotsOfAKind = 10'000;

template <class Row>
const Row* RowOfKind(const std::vector<Row>& rows, NpcType type) {
  return ConfigFile::FindRow(rows, &Row::type, static_cast<int>(type));
}

// Both ends of a row's range belong to it. Where ranges overlap, the first row in the table wins.
const TreeRankScoreConfDefine* RowOfPlace(const TreeRankConfig& config, int rank) {
  const auto row = std::ranges::find_if(config.TreeRankScoreConf, [rank](const auto& each) {
    return each.rankMin <= rank && rank <= each.rankMax;
  });
  return row == config.TreeRankScoreConf.end() ? nullptr : &*row;
}

void CheckRows(const TreeRankConfig& config) {
  ForEachRow("TreeNpcConf", config.TreeNpcConf, [](const auto& row) {
    RequireInRange(row.cnt, 0, kMaxRobotsOfAKind, "cnt");
    // The maximum is checked first because it is then the upper bound for the minimum.
    RequireInRange(row.InitSorceMax, 0, kMaxRobotScore, "InitSorceMax");
    RequireInRange(row.InitSorceMin, 0, row.InitSorceMax, "InitSorceMin");
  });
  ForEachRow("TreeNpcRefreshConf", config.TreeNpcRefreshConf, [](const auto& row) {
    RequireAtLeast(row.initTime, 0, "initTime");
    RequireInRange(row.initCntMin, 0, row.InitCntMax, "initCntMin");
  });
  // With a step of no length the catching up would never end.
  ForEachRow("TreeRankUpdateConf", config.TreeRankUpdateConf,
             [](const auto& row) { RequireAtLeast(row.updateTime, 1, "updateTime"); });
}

void CheckCoverage(const TreeRankConfig& config) {
  // Starts at 1 for the player's own place. With 3, 10 and 20 robots there are 34 places, and each
  // from 1 to 34 needs a score row.
  int places = 1;
  for (const NpcType type : kRobotKinds) {
    const int kind = static_cast<int>(type);
    const TreeNpcConfDefine* npc = RowOfKind(config.TreeNpcConf, type);
    Require(npc != nullptr, fmt::format("TreeNpcConf has no row of type {}", kind));
    Require(RowOfKind(config.TreeRankUpdateConf, type) != nullptr,
            fmt::format("TreeRankUpdateConf has no row of type {}", kind));
    places += npc->cnt;
  }
  for (int rank = 1; rank <= places; ++rank) {
    Require(RowOfPlace(config, rank) != nullptr,
            fmt::format("TreeRankScoreConf has no row for place {}", rank));
  }
}

}  // namespace

void TreeRankConfigManager::LoadConfig(std::string_view text) {
  if (_isLoaded) return;
  auto config = ConfigFile::Map<TreeRankConfig>(DataConfig::TreeRank_Config_Path, text);
  ConfigFile::At(DataConfig::TreeRank_Config_Path, [&config] {
    // The rows come first, since CheckCoverage adds up their counts and relies on those being in
    // range.
    CheckRows(config);
    CheckCoverage(config);
  });
  // Reached only when no check has thrown, so a refused file leaves the manager unloaded and
  // LoadConfig can be called again.
  _config = std::move(config);
  _isLoaded = true;
}

const TreeNpcConfDefine* TreeRankConfigManager::GetNpcConfByType(NpcType type) const {
  return RowOfKind(_config.TreeNpcConf, type);
}

// Returns a filtered copy in table order. It may be empty, as loading does not demand a wave for
// each kind.
std::vector<TreeNpcRefreshConfDefine> TreeRankConfigManager::GetNpcRefreshConfByType(NpcType type) const {
  std::vector<TreeNpcRefreshConfDefine> waves = _config.TreeNpcRefreshConf;
  std::erase_if(waves, [type](const auto& wave) { return wave.type != static_cast<int>(type); });
  return waves;
}

const TreeRankUpdateConfDefine* TreeRankConfigManager::GetTreeRankUpdateConfByType(NpcType type) const {
  return RowOfKind(_config.TreeRankUpdateConf, type);
}

// Takes a place on the ladder, not a kind of robot.
const TreeRankScoreConfDefine* TreeRankConfigManager::GetTreeRankScoreConfByType(int rank) const {
  return RowOfPlace(_config, rank);
}

}  // namespace tavinore
