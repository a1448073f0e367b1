#pragma once

#include <string>

#include "app/GameTypes.h"
#include "endurance/Dice.h"
#include "engine/logic/GameData.h"
#include "engine/logic/GameLogic.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGamePropManager.h"

namespace tavinore::endurance {

// A saved game in the middle of play, drawn near where the rules meet: a crowded board with lines one block
// short, props where a waiting group can take them, energy near or past the bar, freezes with few turns left,
// and in the tree cards held, choices pending and milestones just ahead. Play alone would seldom get there.
struct StagedGame {
  GameMode mode = GameMode::Normal;
  GameData game;
  TreeCardInfo cards;
  TreeRankPropInfo track;
  int revives = 0;  // Revive cards held.
  int refreshes = 0;

  // Once the mode's rules have been loaded.
  static StagedGame Draw(Dice& dice, GameMode mode);
  // The game of that mode that is shown.
  static StagedGame Shown(GameMode mode);
  // Into the running game's records, which the next start reads.
  void Store() const;
  std::string Describe() const;
};

GameLogic& LogicOf(GameMode mode);
// The board as rows from the top: '#' a block, '*' ice, '.' empty, and 'c' or 'e' a copy or an energy prop.
std::string Picture(const std::vector<int>& cells, const std::vector<BlockGameItem>& props);

}  // namespace tavinore::endurance
