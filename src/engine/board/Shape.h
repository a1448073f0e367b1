#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/board/Block.h"

namespace tavinore {

// A set of board cells, one bit each, by Block::Index.
using CellMask = std::uint64_t;

constexpr CellMask MaskOf(Block cell) {
  return CellMask{1} << cell.Index();
}

// The cells of a group as offsets, with what makes fit tests a few machine instructions.
class Shape {
 public:
  Shape() = default;
  // Throws for an offset that no board could hold.
  explicit Shape(std::vector<Block> offsets);

  const std::vector<Block>& Offsets() const { return _offsets; }
  std::vector<Block> CellsAt(Block origin) const;
  CellMask MaskAt(int originIndex) const { return _mask << originIndex; }

  // The origins at which every cell is on the board and not filled.
  CellMask FittingOrigins(CellMask filled) const {
    CellMask origins = _originsOnBoard;
    for (CellMask rest = _mask; rest != 0; rest &= rest - 1) origins &= ~filled >> std::countr_zero(rest);
    return origins;
  }

 private:
  std::vector<Block> _offsets;
  CellMask _mask = 0;
  CellMask _originsOnBoard = ~CellMask{0};
};

}  // namespace tavinore
