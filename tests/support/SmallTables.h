#pragma once

#include <string>

#include "app/config/GameConfig.h"
#include "engine/board/Shape.h"

// Tables for the tests of the rules, which must not depend on how the shipped ones are tuned.
namespace tavinore::SmallTables {

inline constexpr int kDot = 1;
inline constexpr int kBar = 2;  // Three in a row.
inline constexpr int kSquare = 3;

// Difficulty N deals only shape N. N lines score 10 N, and 100 N at the end of a freeze.
inline gameconf::GameConfig Normal() {
  gameconf::GameConfig tables{
      .RangeConf = {{1, 100}, {2, 500}},
      .BlockRandConf = {{1, 1, "0,1", "3,1"}},
      .SuperConf = {{1, 1, 20, 3}, {2, 2, 50, 4}},
      .BlockConf = {{kDot, "0,0"}, {kBar, "0,0;0,1;0,2"}, {kSquare, "0,0;0,1;1,0;1,1"}},
      .GameRankTypeConf = {{1, 1, 10000}, {2, 2, 15000}},
      .GameGlobclConf = {{1, "Refresh_Difficult", "-2,2"},
                         {2, "Revive_Difficult", "-1,3"},
                         {3, "Combo_Difficult", "3"},
                         {4, "DiamondPre_Difficult", "5,50"},
                         {5, "NewRecord_Difficult", "400,5"},
                         {6, "Effect_Define", "200,50"},
                         {7, "Effect_Difficult", "2,-1"},
                         {8, "Rank_Step", "1000"},
                         {9, "OpenWeekGameCnt", "1000"},
                         {10, "OpenWeekMaxScore", "1000000"},
                         {11, "Refresh_MaxCnt", "3"},
                         {12, "Revive_MaxCnt", "2"}}};
  const std::string rules = "1,10,0,0";
  for (int id = 1; id <= 3; ++id) {
    tables.BlockDifficultConf.push_back({id, id, 10 * id, rules, "", rules, rules, rules, rules});
    tables.BlockPoolConf.push_back({id, 10 * id, std::to_string(id) + ",10"});
    tables.GuideConf.push_back({.Id = id, .Block = R"({"id":2,"color":5})"});
    for (int cell = 0; cell < kCellCount; ++cell) tables.GuideConf.back().Map += "0,";
  }
  tables.GuideConf[0].TargetPos = "0,5;0,6;0,7";
  tables.GuideConf[1].TargetPos = "1,5;1,6;1,7";
  tables.GuideConf[2].TargetPos = "2,5;2,6;2,7";
  for (int lines = 1; lines <= 16; ++lines) tables.ScoreConf.push_back({lines, 10 * lines, 100 * lines});
  // Place 34 takes 3,000 points, and each place after it 100 more.
  for (int id = 1; id <= 34; ++id) tables.GameRankConf.push_back({id, id, 2900 + 100 * id, 2900 + 100 * id});
  return tables;
}

// The same, without cards or milestones.
inline gameconf::TreeGameConfig Tree() {
  const gameconf::GameConfig t = Normal();
  return {t.RangeConf, t.BlockDifficultConf, t.BlockRandConf, t.BlockPoolConf,
          t.ScoreConf, t.SuperConf,          t.BlockConf,     t.GameGlobclConf};
}

}  // namespace tavinore::SmallTables
