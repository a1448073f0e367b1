#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <span>

namespace tavinore {

// Which parts of a square page are free. Rectangles are taken and given back in any order, in whole cells.
class CellGrid {
 public:
  static constexpr int kPageSize = 2048;

  // In pixels.
  struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  // The topmost place with room, or for a tall area the bottommost.
  std::optional<Area> Take(int width, int height);
  void GiveBack(const Area& area) { Mark(area, false); }
  // Whether every cell of the bounds that is taken is one of the areas'.
  bool IsTakenOnlyBy(const Area& bounds, std::span<const Area> areas) const;

 private:
  static constexpr int kCellSize = 8;
  static constexpr int kCells = kPageSize / kCellSize;
  // Text up to a large heading's size, outline and all.
  static constexpr int kMostShortCells = 64 / kCellSize;
  using Row = std::bitset<kCells>;

  static int CellsFor(int pixels) { return (pixels + kCellSize - 1) / kCellSize; }
  static Row ColumnsOf(const Area& area);
  void Mark(const Area& area, bool taken);

  std::array<Row, kCells> _taken;
};

}  // namespace tavinore
