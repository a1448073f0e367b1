#pragma once

#include "engine/logic/GameLogic.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// A freeze on screen: its start when the bar is full, its turns, and the sweep that clears every full line at
// its end.
class FreezeSequence : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // Spends the turn of a drop made in the freeze, if one is owed; the last one ends the freeze.
  void DoFreezeStep();
  // After a gain of energy: spends a played turn, or starts a freeze if the bar is full and `mayStart`, or
  // the rules owe one.
  void CheckFreeze(bool mayStart);
  // The board loses its full lines at once; the screen follows.
  void ResultFreezeScore(bool endsFreeze);
  void RefreshFreezeBlockEffect();

 private:
  void StartFreeze();
  void ShowRecord();
  Task<> OnFreezeClear(LineClear clear);
  Task<> ShowFreezeClearAni(BlockClearList lines);
};

}  // namespace tavinore
