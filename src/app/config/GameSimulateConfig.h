#pragma once

#include "framework/BaseInstance.h"

namespace tavinore {

// The global keys that both modes' files have. A "Diff" is added to the difficulty, and a "CD" counts deals.
struct ModeTuning {
  int Refresh_Difficult_Diff = 0;
  int Refresh_Difficult_CD = 0;
  int Revive_Difficult_Diff = 0;
  int Revive_Difficult_CD = 0;
  int Combo_Difficult = 0;         // The combo from which deals are Combo deals.
  int DiamondPre_Energy_Diff = 0;  // A DiamondPre deal needs at most this much energy missing,
  int DiamondPre_Down_Diff = 0;    // and at least this percentage of the board filled.
  int MaxRecord_Difficult = 0;     // The score from which a new best changes the difficulty.
  int MaxRecord_Difficult_Diff = 0;
  int Rank_Step = 0;  // The points that the bar above the board spans.
  int Refresh_MaxCnt = 0;
  int Revive_MaxCnt = 0;
};

// The global keys of GameConf.json; all 0 until the normal mode has been entered.
struct GameSimulateConfig : ModeTuning, BaseInstance<GameSimulateConfig> {
  int EffectGame_Score = 0;         // A decent game scores more than this,
  int EffectGame_ScorePrecent = 0;  // and more than this percentage of the best.
  int EffectGame_Difficult = 0;     // So many decent games earn an easier one.
  int EffectGame_Difficult_Diff = 0;
  int OpenWeekGameCnt = 0;  // What unlocks the tree event.
  int OpenWeekMaxScore = 0;
};

// The global keys of TreeGameConf.json; all 0 until the tree mode has been entered.
struct TreeGameSimulateConfig : ModeTuning, BaseInstance<TreeGameSimulateConfig> {};

}  // namespace tavinore
