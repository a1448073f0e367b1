/*
 * Builds a shape's bit mask and the set of origins that keep it on the board, the two values the
 * inline fit test works from.
 */
#include "engine/board/Shape.h"

#include "app/utils/Require.h"

namespace tavinore {

Shape::Shape(std::vector<Block> offsets) : _offsets(std::move(offsets)) {
  for (const Block offset : _offsets) {
    Require(offset.OnBoard(), "a cell of the shape lies outside the board");
    _mask |= MaskOf(offset);
    for (const Block origin : kAllBlocks) {
      // Bit shifts know nothing of row ends: an offset of one column would carry origin column 7
      // into the next row, so such origins are removed here.
      if (!Block{origin.row + offset.row, origin.column + offset.column}.OnBoard())
        _originsOnBoard &= ~MaskOf(origin);
    }
  }
}

std::vector<Block> Shape::CellsAt(Block origin) const {
  std::vector<Block> cells;
  cells.reserve(_offsets.size());
  for (const Block offset : _offsets)
    cells.push_back({origin.row + offset.row, origin.column + offset.column});
  return cells;
}

}  // namespace tavinore
