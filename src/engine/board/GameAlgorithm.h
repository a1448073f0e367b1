#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board/Shape.h"
#include "framework/BaseInstance.h"

namespace tavinore {

// The board of the game being played, and every rule about it. Both modes share it: the game screen that is
// shown owns what it holds. A frozen cell counts as filled everywhere.
class GameAlgorithm : public BaseInstance<GameAlgorithm> {
 public:
  struct Match {
    int clearLineCnt = 0;
    Block origin;
  };

  void Clear();

  int GetColor(Block cell) const { return cell.OnBoard() ? _map[cell.Index()] : BlockColor::None; }
  bool CheckExistColor(Block cell) const { return GetColor(cell) != BlockColor::None; }
  bool CheckColor(Block cell, int color) const { return GetColor(cell) == color; }
  // A cell outside the board is ignored.
  void UpdateMapColor(Block cell, int color);
  static int CountAllCnt() { return kCellCount; }
  int CountDownCnt() const { return std::popcount(_filled); }
  CellMask Filled() const { return _filled; }
  // Every value followed by a comma, row by row.
  std::string MapToString() const;
  // Lays the values of such a text on the empty cells.
  void LayOut(std::string_view mapText);

  // In a freeze any cell of the board takes a block, and is written as frozen.
  bool CanDown(Block cell, bool freeze) const;
  // Whether the shape can be dropped somewhere: in a freeze, wherever it lies on the board.
  bool CanDown(const Shape& shape, bool freeze) const {
    return shape.FittingOrigins(freeze ? 0 : _filled) != 0;
  }
  bool Down(Block cell, int color, bool freeze);
  // Stops at the first cell that fails; those before it stay written.
  bool Down(const BlockList& blockList, bool freeze);

  // Every full line, or those through the given cells.
  BlockClearList CanClear() const;
  BlockClearList CanClear(const std::vector<Block>& blocks) const;
  void Clear(const BlockClearList& blockClearList);

  // Fit tests, which take no notice of a freeze: anywhere, at one origin, and every placement in row order.
  bool Algorithm_CanDown(const Shape& shape) const { return shape.FittingOrigins(_filled) != 0; }
  bool Algorithm_CanDown(Block origin, const Shape& shape) const;
  std::vector<std::vector<Block>> Algorithm_Placements(const Shape& shape) const;

  // How many lines the shape would complete there; nothing where it does not fit.
  std::optional<int> Algorithm_CanMatch(Block origin, const Shape& shape) const;
  // The placement that completes the most lines, the first in row order on a tie; nothing when none completes
  // any.
  std::optional<Match> Algorithm_CanMatch(const Shape& shape) const;

  // The lines that would be full with these cells filled: all of them, or only those through the cells.
  BlockClearList Preview_CanClear(const std::vector<Block>& blocks, bool isAll) const;
  // Whether the next shape would fit after these cells were filled and every full line cleared.
  bool Preview_Algorithm_CanDown(const std::vector<Block>& downBlocks, const Shape& nextDownBlocks) const;
  // For each cell, the outline sprite "PATH_UP_DOWN_LEFT_RIGHT.png", with 1 for an open side. With `needMap`,
  // a filled neighbour closes a side too.
  std::vector<std::string> GetTipPath(const std::vector<Block>& blocks, std::string_view path,
                                      bool needMap) const;

 private:
  std::array<int, kCellCount> _map{};
  CellMask _filled = 0;  // The cells of _map that are not empty.
};

// The cells of every line that is full in the mask.
CellMask FullLineCells(CellMask filled);
int CountFullLines(CellMask filled);

}  // namespace tavinore
