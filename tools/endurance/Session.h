#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "endurance/Dice.h"
#include "endurance/Journal.h"
#include "playtest/Driver.h"

namespace tavinore::endurance {

// A game under trial. It notes what is done to the game and what that reaches, and throws from the frame in
// which the game logs a fault, a count goes negative or a game's popup has outstayed its game.
class Session {
 public:
  static constexpr int kSecond = Driver::kFramesPerSecond;

  Session(const std::filesystem::path& directory, std::uint64_t seed, std::int64_t time, Journal& journal);

  Driver& Game() { return *_game; }
  Dice& Chance() { return _dice; }
  Journal& Notes() { return _journal; }

  // The screen that a touch would reach first.
  std::string TopScreen() const;
  // Whatever a tap at its centre would press.
  std::vector<VisibleNode> Buttons() const;

  void Tap(const VisibleNode& button);
  // These say whether there was such a button.
  bool TapAny();
  bool Tap(std::string_view name);
  void Back();
  // Lifts the group and carries it there, if it waits. Gives the finger's place.
  std::optional<Vec2> Carry(int slot, Block origin);
  void Drop(int slot, Block origin);
  void Restart(int secondsAway = 0);
  // Gathers the present frame for drawing, which loads its sprites and glyphs.
  void Paint() { _game->Stats(); }
  // Waits for the board to come to rest with its cells and slots as the record has them.
  void CheckBoardAtRest();

  std::function<void()> onFrame;  // Once the game has started up.
  std::function<void()> beforeMove;
  std::function<void()> onRestart;

 private:
  void EndOfFrame();
  void CountArrivals(const std::vector<std::string>& screens);
  void CheckHome(const std::vector<std::string>& screens);

  Journal& _journal;
  Dice _dice;
  std::set<std::string> _present;
  int _framesCluttered = 0;
  std::optional<Driver> _game;
};

}  // namespace tavinore::endurance
