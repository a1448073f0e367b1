#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace tavinore {

struct GameResultConfig {
  static constexpr std::string_view GameScorePrefab =
      "Assets/AssetPackage/Game/GameResult/UI/GameScore.prefab";
};

// The strip has room for so many places.
inline constexpr int kLastListedPlace = 35;

// One card of the result screen's ladder.
struct LadderRow {
  // From a row of either mode's ladder.
  template <class Entry>
  static LadderRow From(const Entry& entry) {
    return {.name = entry.name, .head = entry.head, .score = entry.score, .self = entry.self};
  }

  std::string name;
  int head = 1;
  int score = 0;
  bool self = false;
  bool show = true;  // False for the pads at the strip's ends.
};

struct LadderStanding {
  std::vector<LadderRow> rows;  // The player's among them, in any order.
  int place = 1;                // That this game's score reaches.
  int selfPlace = 1;            // Of the player's row, which may hold an earlier, better game.
  int lastPlace = 1;            // Where the climb is timed from.
  bool newBest = false;
};

// How a game ended. It is taken as the result screen opens, because the chain of awards that works on it may
// outlive the screen, and the next game changes the managers.
struct GameResult {
  int score = 0;
  int bestScore = 0;  // This game included.
  int videoCnt = 0;   // The rewarded ads watched in the game.
  LadderStanding ladder;
  std::function<Task<>()> showRankAward;         // For a mode whose ladder pays out after a game.
  std::vector<std::string_view> insertAdEvents;  // Logged when an interstitial follows.
};

}  // namespace tavinore
