#pragma once

#include <functional>

#include "platform/task/Task.h"
#include "play/result/GameResult.h"

namespace tavinore {

// What follows a game, in order: the ladder's show and its awards, the experience and the level awards, the
// button that leads on, and last a rating prompt or an interstitial.
//
// Leaving the screen ends only what was being shown. The chain goes on at once with whatever the player is
// still owed, and never touches the views again, which by then may belong to a later game.
class ResultChain {
 public:
  // The steps that are played on the screen.
  struct Steps {
    std::function<Task<>(LadderStanding)> showLadder;
    std::function<Task<>(int score)> flyScore;
    std::function<Task<>(bool up)> updateLevel;
    std::function<Task<>()> showPlayButton;
  };

  explicit ResultChain(Steps steps) : _steps(std::move(steps)) {}

  void Start(GameResult result) { Run(std::move(result), _showing); }
  // The screen has hidden.
  void LeaveViews();

 private:
  Task<> Run(GameResult result, int showing);
  Task<> AddLevelExp(int showing);
  // Plays a step to its end, or until that showing is over.
  template <class Step, class... Args>
  Wait Play(int showing, const Step& step, Args... args);

  Steps _steps;
  TaskScope _playing;
  int _showing = 0;
};

}  // namespace tavinore
