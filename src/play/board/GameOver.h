#pragma once

#include "engine/board/Block.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The end test, and what follows when no group fits: the offer of a revive, the bomb that empties the middle
// of the board, or the end of the game.
class GameOver : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // With `pause`, a failed test first lets the last effect be seen.
  Task<> CheckDie(bool pause);
  Task<> Revive();
  bool IsReviving() const { return _reviving; }
  void GameEnd();
  void Reset() { _reviving = false; }

 private:
  Wait UntilUndisturbed() const;
  Task<> ReviveBooom();
  void CreateBooom(Block cell);
  void CreateBooomEffect();
  Task<> ShowEndGameAnimation();
  // An empty cell fills with a block that is only shown.
  void ShowEndMap(Block cell);

  bool _reviving = false;
};

}  // namespace tavinore
