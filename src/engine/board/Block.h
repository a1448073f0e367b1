#pragma once

#include <array>
#include <vector>

#include "platform/json/Json.h"

namespace tavinore {

inline constexpr int kBoardSize = 8;
inline constexpr int kCellCount = kBoardSize * kBoardSize;
inline constexpr int kSlotCount = 3;

// Cell values, which are also the numbers of the block sprites. The board holds None to Freeze.
struct BlockColor {
  static constexpr int None = 0;
  static constexpr int Green = 1;
  static constexpr int Blue = 2;
  static constexpr int DarkBlue = 3;
  static constexpr int Purple = 4;
  static constexpr int Red = 5;
  static constexpr int Orange = 6;
  static constexpr int Yellow = 7;
  static constexpr int Freeze = 8;
  static constexpr int Gray = 9;  // A waiting group that fits nowhere.
  static constexpr int Block1 = 10;
  static constexpr int Block2 = 11;
  static constexpr int Block3 = 12;
  static constexpr int Collect = 13;
  static constexpr int Max = 14;
};

// A board cell, or a cell of a shape as an offset from its origin.
struct Block {
  int row = 0;
  int column = 0;
  JSON_FIELDS(row, column)

  static constexpr Block FromIndex(int index) { return {index / kBoardSize, index % kBoardSize}; }
  constexpr int Index() const { return row * kBoardSize + column; }
  constexpr bool OnBoard() const {
    return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize;
  }
  constexpr bool operator==(const Block&) const = default;
};

// Every cell of the board, row by row.
inline constexpr auto kAllBlocks = [] {
  std::array<Block, kCellCount> blocks;
  for (int i = 0; i < kCellCount; ++i) blocks[i] = Block::FromIndex(i);
  return blocks;
}();

// A group as it is dragged or dropped, on board cells.
struct BlockList {
  int id = 0;  // Its shape.
  std::vector<Block> blocks;
  int index = 0;  // Its slot.
  int color = 0;
};

struct BlockPreviewList {
  BlockList blockList;
  int index = 0;
};

enum class ClearType { Horizontal, Vertical };

struct BlockClearLine {
  ClearType type = ClearType::Horizontal;
  int value = 0;  // The row or column.
  bool operator==(const BlockClearLine&) const = default;
};

// A full line.
struct BlockClear {
  std::array<Block, kBoardSize> blocks;
  BlockClearLine clearType;
};

// Rows come before columns, each in ascending order.
using BlockClearList = std::vector<BlockClear>;

// Line after line, so a cell where two cross comes twice.
inline std::vector<Block> CellsOf(const BlockClearList& lines) {
  std::vector<Block> cells;
  for (const BlockClear& line : lines) cells.insert(cells.end(), line.blocks.begin(), line.blocks.end());
  return cells;
}

}  // namespace tavinore
