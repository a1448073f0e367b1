#pragma once

#include <list>

#include "engine/logic/GameLogic.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// One move, from the release of a group to the end test. The rules take the drop in the frame of the release;
// the sequence then shows it, step by step. The next drop may come before it is through, so every later step
// asks the record what is still to do.
class MoveSequence : public BoardPart {
 public:
  using BoardPart::BoardPart;

  void OnBlockDown(const BlockList& group);
  // Whether a move has steps to come that could still save the game: a returned group, energy, a deal.
  bool IsBusy() const { return !_inProgress.empty(); }
  // Takes those steps now, as far as they change the record.
  void Settle();
  // Does what the last move of a resumed game had not got round to.
  Task<> FinishInterrupted();

 private:
  Task<> Play(Drop drop);
  Task<> OnClear(LineClear clear, int color, Vec2 position);

  std::list<Drop> _inProgress;
};

}  // namespace tavinore
