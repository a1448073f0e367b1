/*
 * Loads the normal mode's configuration text, fills the tables and simulation settings from it,
 * and rejects ladder or guide rows that play could not use. InitConfig fetches the text and hands
 * it to LoadConfig, which maps it into _config, passes the rows to LoadTables and then runs the
 * checks. Later lookups read _config directly and rely on those checks.
 */
#include "engine/GameConfigManager.h"

#include "app/config/ConfigFile.h"
#include "app/config/DataConfig.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "engine/guide/GuideManager.h"
#include "framework/resources/ResManager.h"

namespace tavinore {

using namespace gameconf;

Task<> GameConfigManager::InitConfig() {
  LoadConfig(co_await ResManager::Instance().LoadTextAsync(std::string(DataConfig::Game_Config_Path)));
}

void GameConfigManager::LoadConfig(std::string_view text) {
  _config = ConfigFile::Map<GameConfig>(DataConfig::Game_Config_Path, text);
  ConfigFile::At(DataConfig::Game_Config_Path, [this] {
    const Rows rows{"",
                    _config.RangeConf,
                    _config.BlockDifficultConf,
                    _config.BlockRandConf,
                    _config.BlockPoolConf,
                    _config.ScoreConf,
                    _config.SuperConf,
                    _config.BlockConf,
                    _config.GameGlobclConf};
    LoadTables(rows);
    InitSimulateConfig(rows);
    CheckLadder();
    // Looks shapes up by id, so it runs after LoadTables.
    CheckGuide();
  });
}

void GameConfigManager::InitSimulateConfig(const Rows& rows) {
  GameSimulateConfig& t = GameSimulateConfig::Instance();
  std::tie(t.EffectGame_Score, t.EffectGame_ScorePrecent) = GlobalPair(rows, "Effect_Define");
  std::tie(t.EffectGame_Difficult, t.EffectGame_Difficult_Diff) = GlobalPair(rows, "Effect_Difficult");
  t.OpenWeekGameCnt = GlobalInt(rows, "OpenWeekGameCnt");
  t.OpenWeekMaxScore = GlobalInt(rows, "OpenWeekMaxScore");
}

void GameConfigManager::CheckLadder() const {
  ConfigFile::ForEachRow("GameRankConf", _config.GameRankConf, [](const GameRankConfDefine& row) {
    // These bounds later go to the random draw of a robot's points, so the lower one may not pass
    // the upper.
    RequireInRange(row.minPoint, 0, row.maxPoint, "minPoint");
  });
  // GetGameRankLevelScale falls back on the last row, so at least one must exist.
  Require(!_config.GameRankTypeConf.empty(), "GameRankTypeConf is empty");
  ConfigFile::ForEachRow("GameRankTypeConf", _config.GameRankTypeConf, [](const GameRankTypeConfDefine& row) {
    RequireAtLeast(row.scoreScale, 1, "scoreScale");
    StringExtension::GetAwardItems(row.rankAward);
    StringExtension::GetAwardItems(row.collectAward);
  });
}

void GameConfigManager::CheckGuide() const {
  // GetNowConf takes row guideState - 1, so the three main steps read rows 0 to 2.
  Require(_config.GuideConf.size() >= GuideManager::kMainSteps, "GuideConf needs a row for each step");
  ConfigFile::ForEachRow("GuideConf", _config.GuideConf, [this](const GuideConfDefine& row) {
    const std::vector<int> map = StringUtils::ToInts(row.Map);
    Require(map.size() == kCellCount, "Map has the wrong number of cells");
    for (const int value : map) RequireInRange(value, BlockColor::None, BlockColor::Yellow, "a value of Map");

    // A step whose drop cannot be made would hold the player for ever.
    const BlockGroupItem group = GuideManager::GroupOf(row);
    RequireInRange(group.color, BlockColor::Green, BlockColor::Yellow, "color");
    CellMask target = 0;
    for (const Block cell : GuideManager::TargetOf(row)) {
      Require(cell.OnBoard() && map[cell.Index()] == BlockColor::None, "TargetPos is not an empty cell");
      target |= MaskOf(cell);
    }
    const Shape& shape = GetBlockShapeById(group.id);
    // With the cells outside the target counted as filled, the origins left are those where the
    // shape lies wholly inside it.
    const CellMask origins = shape.FittingOrigins(~target);
    // Lying inside is not enough: a two-cell shape in a target of three cells in a row fits at two
    // origins, but its mask misses a cell and the comparison fails. The test for no origins comes
    // first because a shift by 64 is undefined.
    Require(target != 0 && origins != 0 && shape.MaskAt(std::countr_zero(origins)) == target,
            "TargetPos is not the shape of Block");
  });
}

const GameRankTypeConfDefine& GameConfigManager::GetGameRankLevelScale(int gameRankLevel) const {
  const auto& rows = _config.GameRankTypeConf;
  const auto* row = ConfigFile::FindRow(rows, &GameRankTypeConfDefine::RankType, gameRankLevel);
  return row ? *row : rows.at(rows.size() - 1);
}

}  // namespace tavinore
