/*
 * Keeps at most one prop for each cell in a map, and beside it a stack of props that the screen
 * has yet to show. Planting writes to both, collecting empties only the map, and popping shortens
 * only the stack.
 */
#include "engine/logic/BoardProps.h"

#include <algorithm>

#include "app/utils/RandUtils.h"
#include "engine/board/GameAlgorithm.h"

namespace tavinore {

void BoardProps::Load(const std::vector<BlockGameItem>& props) {
  _blockPropMap.fill(std::nullopt);
  _notShown.clear();
  for (const BlockGameItem& prop : props) _blockPropMap[prop.block.Index()] = prop;
}

std::vector<BlockGameItem> BoardProps::All() const {
  std::vector<BlockGameItem> props;
  for (const auto& prop : _blockPropMap) {
    if (prop) props.push_back(*prop);
  }
  return props;
}

std::vector<Block> BoardProps::GetEmptyBlockPropList() const {
  std::vector<Block> free;
  for (const Block cell : kAllBlocks) {
    if (!ExistPropItem(cell) && !GameAlgorithm::Instance().CheckExistColor(cell)) free.push_back(cell);
  }
  return free;
}

bool BoardProps::Plant(BlockGameItemType type, int value) {
  const std::vector<Block> free = GetEmptyBlockPropList();
  const Block* cell = RandUtils::Draw(free);
  if (!cell) return false;
  // The same prop goes into the stack and the map, so it can be collected before it is shown.
  _blockPropMap[cell->Index()] = _notShown.emplace_back(BlockGameItem{*cell, type, value});
  return true;
}

std::optional<BlockGameItem> BoardProps::PopItemByType(BlockGameItemType type) {
  const auto newest = std::find_if(_notShown.rbegin(), _notShown.rend(),
                                   [type](const auto& prop) { return prop.type == type; });
  if (newest == _notShown.rend()) return std::nullopt;
  const BlockGameItem prop = *newest;
  // A reverse iterator's base() lies one past its element, hence the extra step: for a match at
  // index 1, next() gives a base() at index 1.
  _notShown.erase(std::next(newest).base());
  return prop;
}

std::vector<BlockGameItem> BoardProps::Under(const std::vector<Block>& cells, BlockGameItemType type) const {
  std::vector<BlockGameItem> props = All();
  std::erase_if(props, [&](const BlockGameItem& prop) {
    return prop.type != type || std::ranges::count(cells, prop.block) == 0;
  });
  return props;
}

std::vector<BlockGameItem> BoardProps::Take(const std::vector<Block>& cells, BlockGameItemType type) {
  std::vector<BlockGameItem> props = Under(cells, type);
  // The stack is left alone, so a prop collected before its showing can still be popped.
  for (const BlockGameItem& prop : props) _blockPropMap[prop.block.Index()].reset();
  return props;
}

int BoardProps::SumOf(const std::vector<BlockGameItem>& props) {
  int sum = 0;
  for (const BlockGameItem& prop : props) sum = SaturatingAdd(sum, prop.value);
  return sum;
}

}  // namespace tavinore
