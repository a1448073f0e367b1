#pragma once

#include "platform/json/Json.h"

// Small types that every feature speaks.
namespace tavinore {

enum class GameMode { Normal, Tree, Decrypt };

// How a finished normal game counts toward the run that earns an easier game.
enum class EffectGameType { None, Effect_Game_True, Effect_Game_False };

// The kinds of weekly task.
enum class TaskTypeEnum { UseProp = 1, BlockClear, Decrypt, Week, Lucky, GetGold };

// Of a weekly task, a task chest or a tree stage's award: claimed, in progress, claimable.
enum class TaskStateEnum { Complete, Doing, Award };

// One entry of an award list, which is written "id,count;id,count".
struct AwardItem {
  int awardId = 0;
  int awardCnt = 0;
  JSON_FIELDS(awardId, awardCnt)
  bool operator==(const AwardItem&) const = default;
};

// How a gain of gold reaches the gold counters.
enum class GoldShown {
  AtOnce,
  // An award's: its coins fly to the counters later, and the counters show it as they land.
  WhenCoinsLand,
};

// The ids of an award list that are not collection items.
struct PropId {
  static constexpr int GoldId = 0;
  static constexpr int BooomPropId = 100001;  // Also the revive card.
  static constexpr int RefreshPropId = 100002;
};

}  // namespace tavinore
