#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/logic/GameData.h"

namespace tavinore {

// The copy and energy props that lie on the board. A new one can be collected at once, but waits in a stack
// of its type until the game screen shows it.
class BoardProps {
 public:
  // Replaces the props; none of these waits to be shown.
  void Load(const std::vector<BlockGameItem>& props);
  std::vector<BlockGameItem> All() const;  // Row by row.
  bool ExistPropItem(Block cell) const { return _blockPropMap[cell.Index()].has_value(); }

  // On a random cell without a block or a prop. False when there is none.
  bool Plant(BlockGameItemType type, int value);
  // The newest that has not been shown.
  std::optional<BlockGameItem> PopItemByType(BlockGameItemType type);

  // The props of a type under these cells, row by row.
  std::vector<BlockGameItem> Under(const std::vector<Block>& cells, BlockGameItemType type) const;
  bool CanCopy(const std::vector<Block>& cells) const {
    return !Under(cells, BlockGameItemType::Copy).empty();
  }
  // Each takes the props of its type under these cells off the board.
  std::vector<BlockGameItem> UseCopy(const std::vector<Block>& cells) {
    return Take(cells, BlockGameItemType::Copy);
  }
  std::vector<BlockGameItem> UseEnergy(const std::vector<Block>& cells) {
    return Take(cells, BlockGameItemType::Energy);
  }
  static int SumOf(const std::vector<BlockGameItem>& props);

 private:
  std::vector<Block> GetEmptyBlockPropList() const;
  std::vector<BlockGameItem> Take(const std::vector<Block>& cells, BlockGameItemType type);

  std::array<std::optional<BlockGameItem>, kCellCount> _blockPropMap;
  std::vector<BlockGameItem> _notShown;
};

}  // namespace tavinore
