#pragma once

#include <array>
#include <vector>

#include "engine/board/Shape.h"
#include "engine/logic/GameData.h"
#include "play/board/GameState.h"

namespace tavinore {

// The game on screen, as a script sees it.
struct GameView {
  struct Group {
    int slot = 0;
    int id = 0;
    int color = 0;
    Shape shape;
  };

  GameState state = GameState::None;
  GameData data;
  std::vector<BlockGameItem> props;
  std::array<int, kCellCount> board{};
  std::array<int, kCellCount> painted{};
  std::vector<Group> groups;  // Those that can be picked up.
};

}  // namespace tavinore
