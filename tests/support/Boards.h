/*
 * Fills the shared board from a bit mask, emptying the cells outside it.
 */
#pragma once

#include "engine/board/GameAlgorithm.h"

namespace tavinore {

inline GameAlgorithm& Board() {
  return GameAlgorithm::Instance();
}

constexpr CellMask RowMask(int row) {
  // Row 2 starts at bit 2 * kBoardSize.
  return CellMask{0xFF} << (row * kBoardSize);
}

// Fills exactly these cells.
inline void SetBoard(CellMask filled) {
  for (const Block cell : kAllBlocks) {
    Board().UpdateMapColor(cell, (filled & MaskOf(cell)) != 0 ? BlockColor::Red : BlockColor::None);
  }
}

}  // namespace tavinore
