#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/board/Shape.h"

namespace tavinore {

class GameLogic;

// What a player sees before a move.
struct Situation {
  struct Group {
    int slot = 0;
    Shape shape;
  };

  // The running game of either mode.
  static Situation Of(const GameLogic& logic);

  CellMask filled = 0;
  std::vector<Group> groups;
  bool inFreeze = false;
  int freezeTurnsLeft = 1;
  int combo = 0;
  CellMask props = 0;
};

struct Move {
  int slot = 0;
  Block origin;
};

enum class Skill {
  Careless,  // Any legal move.
  Casual,    // The best single move, without a thought for the other groups.
  Strong,    // Plans all the waiting groups together, and keeps room for the next deal.
};

// A player for simulations and tests. None of them knows what will be dealt, and none draws from the game's
// random numbers.
class SimulatedPlayer {
 public:
  explicit SimulatedPlayer(Skill skill, unsigned seed = 1) : _skill(skill), _random(seed) {}

  // Nothing when no group fits.
  std::optional<Move> Choose(const Situation& situation);
  // A position in a hand of that many cards.
  int ChooseCard(int handSize);

 private:
  Skill _skill;
  std::mt19937 _random;
};

}  // namespace tavinore
