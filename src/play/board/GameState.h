#pragma once

namespace tavinore {

// Of a game screen. Groups can be moved only in InGame.
enum class GameState {
  None,
  Wait_Start,  // The game has ended.
  InGame,
  Wait_Revive,
  Wait_Animation,
};

}  // namespace tavinore
