#include "platform/render/CellGrid.h"

#include <algorithm>
#include <span>

namespace tavinore {

std::optional<CellGrid::Area> CellGrid::Take(int width, int height) {
  const int columns = CellsFor(width);
  const int rows = CellsFor(height);
  // Tall areas fill the page from the bottom and short ones from the top, so that the many short ones
  // (glyphs, mostly) do not settle in the room that a tall one gave back and leave it too broken up for the
  // next.
  const bool tall = rows > kMostShortCells;
  for (int step = 0; step + rows <= kCells; ++step) {
    const int top = tall ? kCells - rows - step : step;
    Row taken;
    for (const Row& row : std::span(_taken).subspan(top, rows)) taken |= row;
    // A bit that survives starts a run of that many free columns.
    Row starts = ~taken;
    for (int run = 1; run < columns && starts.any(); run *= 2)
      starts &= starts >> std::min(run, columns - run);
    if (starts.none()) continue;

    int left = 0;
    while (!starts[left]) ++left;
    const Area area{left * kCellSize, top * kCellSize, width, height};
    Mark(area, true);
    return area;
  }
  return std::nullopt;
}

bool CellGrid::IsTakenOnlyBy(const Area& bounds, std::span<const Area> areas) const {
  const Row columns = ColumnsOf(bounds);
  const int top = bounds.y / kCellSize;
  for (int row = top; row < top + CellsFor(bounds.height); ++row) {
    Row own;
    for (const Area& area : areas) {
      const int areaTop = area.y / kCellSize;
      if (areaTop <= row && row < areaTop + CellsFor(area.height)) own |= ColumnsOf(area);
    }
    if ((_taken[row] & columns & ~own).any()) return false;
  }
  return true;
}

CellGrid::Row CellGrid::ColumnsOf(const Area& area) {
  return ~Row() >> (kCells - CellsFor(area.width)) << (area.x / kCellSize);
}

void CellGrid::Mark(const Area& area, bool taken) {
  const Row columns = ColumnsOf(area);
  for (Row& row : std::span(_taken).subspan(area.y / kCellSize, CellsFor(area.height))) {
    row = taken ? row | columns : row & ~columns;
  }
}

}  // namespace tavinore
