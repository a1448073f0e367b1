#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "app/GameTypes.h"
#include "platform/host/GameRun.h"
#include "simulate/Players.h"
#include "support/TemporaryDirectory.h"

namespace tavinore {

// What happened in one game.
struct GameRecord {
  int score = 0;
  int drops = 0;
  int lines = 0;
  int place = 0;  // On the normal mode's ladder.
  int freezes = 0;
  int firstFreezeDrop = 0;  // 0 without a freeze.
  int frozenDrops = 0;
  int longestFreezeChain = 0;  // Freezes in a row with less than a whole deal between them.
  int propEnergy = 0;
  int bonusScore = 0;  // What cards added to clears.
  int water = 0;
  int cardChoices = 0;
  std::map<int, int> dropsByShape;
};

// Gives the id of the card to take, offered or not, or 0 to pass. Choices count from 1.
using CardPolicy = std::function<int(const std::vector<int>& hand, int choice)>;

// The game's managers and tables without any screen, for a new player who is past the guide. It begins at
// noon (UTC) on the last day of a tree period. There is one at a time, and no Driver beside it.
class Simulation {
 public:
  Simulation(Skill skill, unsigned seed);

  // One whole game, without revives or refreshes.
  GameRecord Play(GameMode mode);
  void NextDay();

  CardPolicy cardPolicy;      // Any card of the hand, unless set.
  bool noticeRecords = true;  // Otherwise beating the best score does not harden the deals.

 private:
  TemporaryDirectory _data;
  GameRun _run;
  SimulatedPlayer _player;
};

}  // namespace tavinore
