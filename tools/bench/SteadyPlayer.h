#pragma once

#include <functional>
#include <string_view>

#include "playtest/Driver.h"
#include "simulate/Players.h"

namespace tavinore {

// Plays game after game by touch, at the pace of a quick person, on whichever game screen is shown. It takes
// the first card of a hand and declines every other offer.
class SteadyPlayer {
 public:
  SteadyPlayer(Driver& game, Skill skill) : _game(game), _player(skill) {}

  // A move, or an answer to whatever covers the board, and then a short pause.
  void Act();
  // Until the game has ended and the next one waits for its first move.
  void FinishGame();

  // Called between looking at the game and touching it, so that a clock can leave the thinking out.
  std::function<void()> onDecided = [] {};

 private:
  std::string TopScreen() const;
  void MakeMove();
  bool TryTap(std::string_view screen, std::string_view node);

  Driver& _game;
  SimulatedPlayer _player;
};

}  // namespace tavinore
