/*
 * Holds the parts of one screen by value and builds them together, so they live and die as one.
 * Most get the screen itself; the board gets only its root node.
 */
#pragma once

#include "play/board/BlockSlots.h"
#include "play/board/BoardEffects.h"
#include "play/board/BoardPropViews.h"
#include "play/board/BoardScreen.h"
#include "play/board/BoardView.h"
#include "play/board/DropPreview.h"
#include "play/board/EnergyBar.h"
#include "play/board/FreezeSequence.h"
#include "play/board/GameOver.h"
#include "play/board/MoveSequence.h"
#include "play/board/RankBar.h"
#include "play/board/RefreshButton.h"
#include "play/board/ScoreBoard.h"
#include "play/board/SurpriseTrigger.h"

namespace tavinore {

// What a game screen is made of.
struct BoardParts {
  explicit BoardParts(BoardScreen& owner) : screen(owner) {}

  // Must stay the first member: members are initialised in the order of declaration, and the
  // initialisers below read it.
  BoardScreen& screen;
  BoardView board{screen.Root()};
  BoardEffects effects{screen};
  ScoreBoard score{screen};
  BlockSlots slots{screen};
  BoardPropViews props{screen};
  EnergyBar energy{screen};
  RefreshButton refresh{screen};
  RankBar rankBar{screen};
  DropPreview preview{screen};
  MoveSequence move{screen};
  FreezeSequence freeze{screen};
  SurpriseTrigger surprise{screen};
  GameOver gameOver{screen};
};

}  // namespace tavinore
