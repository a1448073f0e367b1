/*
 * Keeps the board as cell values plus a 64-bit mask of the filled cells; the fit tests of shapes
 * and the line searches run on the mask. UpdateMapColor changes both together, and drops, layouts
 * and line clears go through it, so the two agree. Dropping does not clear lines: a caller drops,
 * asks CanClear for the full ones and passes that list to Clear. The preview and match methods
 * work on a copy of the mask and leave the board as it is.
 */
#include "engine/board/GameAlgorithm.h"

#include "app/utils/StringUtils.h"
#include "framework/LogManager.h"

namespace tavinore {
namespace {

constexpr CellMask kEveryCell = ~CellMask{0};
constexpr CellMask kFirstRow = 0xFF;
constexpr CellMask kFirstColumn = 0x0101010101010101;

// Both fold a line onto its first cell, which stays set only when the whole line was.
CellMask FullRowStarts(CellMask filled) {
  // After the shifts by 1, 2 and 4 a bit stands for itself and the seven after it. Runs that start
  // past column 0 cross into the next row, so they are masked out.
  for (const int shift : {1, 2, 4}) filled &= filled >> shift;
  return filled & kFirstColumn;
}

CellMask FullColumnStarts(CellMask filled) {
  for (const int shift : {8, 16, 32}) filled &= filled >> shift;
  return filled & kFirstRow;
}

CellMask MaskOfAll(const std::vector<Block>& cells) {
  CellMask mask = 0;
  for (const Block cell : cells) mask |= cell.OnBoard() ? MaskOf(cell) : 0;
  return mask;
}

BlockClearList FullLines(CellMask filled, CellMask through) {
  BlockClearList lines;
  for (const ClearType type : {ClearType::Horizontal, ClearType::Vertical}) {
    const bool isRow = type == ClearType::Horizontal;
    for (int value = 0; value < kBoardSize; ++value) {
      const CellMask line = isRow ? kFirstRow << (value * kBoardSize) : kFirstColumn << value;
      // When through is empty it meets no line, so a query about no cells finds nothing.
      if ((filled & line) != line || (through & line) == 0) continue;
      BlockClear& clear = lines.emplace_back(BlockClear{.clearType = {type, value}});
      for (int i = 0; i < kBoardSize; ++i) clear.blocks[i] = isRow ? Block{value, i} : Block{i, value};
    }
  }
  return lines;
}

}  // namespace

CellMask FullLineCells(CellMask filled) {
  // Row starts lie eight bits apart, so multiplying spreads each over its row without carries: a
  // start at bit 8 gives 0xFF00. A column start is copied into all eight rows in the same way.
  return FullRowStarts(filled) * kFirstRow | FullColumnStarts(filled) * kFirstColumn;
}

int CountFullLines(CellMask filled) {
  const CellMask rows = FullRowStarts(filled);
  const CellMask columns = FullColumnStarts(filled);
  return (rows | columns) == 0 ? 0 : std::popcount(rows) + std::popcount(columns);
}

void GameAlgorithm::Clear() {
  _map.fill(BlockColor::None);
  _filled = 0;
}

void GameAlgorithm::UpdateMapColor(Block cell, int color) {
  if (!cell.OnBoard()) return;
  _map[cell.Index()] = color;
  _filled = color == BlockColor::None ? _filled & ~MaskOf(cell) : _filled | MaskOf(cell);
}

std::string GameAlgorithm::MapToString() const {
  std::string text(2 * _map.size(), ',');
  // One digit per cell is enough for the board's values, 0 to 8, and makes a text of 128
  // characters.
  for (std::size_t i = 0; i < _map.size(); ++i) text[2 * i] = static_cast<char>('0' + _map[i]);
  return text;
}

void GameAlgorithm::LayOut(std::string_view mapText) {
  int index = 0;
  for (const int value : StringUtils::ToInts(mapText)) {
    // Empty values are skipped but still counted, so 0,3 puts a 3 on the second cell.
    if (value > BlockColor::None) Down(Block::FromIndex(index), value, false);
    ++index;
  }
}

bool GameAlgorithm::CanDown(Block cell, bool freeze) const {
  if (cell.OnBoard()) return freeze || !CheckExistColor(cell);
  LogManager::Instance().Log("Check 位置有误 row:{0} column:{1} ,请检查~", cell.row, cell.column);
  return false;
}

bool GameAlgorithm::Down(Block cell, int color, bool freeze) {
  if (!CanDown(cell, freeze)) return false;
  UpdateMapColor(cell, freeze ? BlockColor::Freeze : color);
  return true;
}

bool GameAlgorithm::Down(const BlockList& blockList, bool freeze) {
  for (const Block cell : blockList.blocks) {
    if (Down(cell, blockList.color, freeze)) continue;
    LogManager::Instance().Log("Down Error");
    return false;
  }
  return true;
}

BlockClearList GameAlgorithm::CanClear() const {
  return FullLines(_filled, kEveryCell);
}

BlockClearList GameAlgorithm::CanClear(const std::vector<Block>& blocks) const {
  return FullLines(_filled, MaskOfAll(blocks));
}

void GameAlgorithm::Clear(const BlockClearList& blockClearList) {
  for (const BlockClear& line : blockClearList) {
    // The list was built before any cell is emptied, so a crossing cell cleared with its row does
    // not save its column.
    for (const Block cell : line.blocks) UpdateMapColor(cell, BlockColor::None);
  }
}

bool GameAlgorithm::Algorithm_CanDown(Block origin, const Shape& shape) const {
  return origin.OnBoard() && (shape.FittingOrigins(_filled) & MaskOf(origin)) != 0;
}

std::vector<std::vector<Block>> GameAlgorithm::Algorithm_Placements(const Shape& shape) const {
  std::vector<std::vector<Block>> placements;
  // Taking the lowest set bit and then dropping it visits the origins in row order.
  for (CellMask origins = shape.FittingOrigins(_filled); origins != 0; origins &= origins - 1) {
    placements.push_back(shape.CellsAt(Block::FromIndex(std::countr_zero(origins))));
  }
  return placements;
}

std::optional<int> GameAlgorithm::Algorithm_CanMatch(Block origin, const Shape& shape) const {
  if (!Algorithm_CanDown(origin, shape)) return std::nullopt;
  // Lines already full are subtracted: a board with one full line that would then have three gives
  // 2.
  return CountFullLines(_filled | shape.MaskAt(origin.Index())) - CountFullLines(_filled);
}

std::optional<GameAlgorithm::Match> GameAlgorithm::Algorithm_CanMatch(const Shape& shape) const {
  const int fullAlready = CountFullLines(_filled);
  Match best;
  for (CellMask origins = shape.FittingOrigins(_filled); origins != 0; origins &= origins - 1) {
    const int origin = std::countr_zero(origins);
    const int lines = CountFullLines(_filled | shape.MaskAt(origin)) - fullAlready;
    if (lines > best.clearLineCnt) best = {lines, Block::FromIndex(origin)};
  }
  return best.clearLineCnt > 0 ? std::optional(best) : std::nullopt;
}

BlockClearList GameAlgorithm::Preview_CanClear(const std::vector<Block>& blocks, bool isAll) const {
  const CellMask group = MaskOfAll(blocks);
  // With no blocks the group mask is empty, so even isAll yields no lines.
  return FullLines(_filled | group, isAll && !blocks.empty() ? kEveryCell : group);
}

bool GameAlgorithm::Preview_Algorithm_CanDown(const std::vector<Block>& downBlocks,
                                              const Shape& nextDownBlocks) const {
  const CellMask filled = _filled | MaskOfAll(downBlocks);
  // Full rows and columns are found on the same mask before any is removed, so a crossing cell
  // counts for both.
  return nextDownBlocks.FittingOrigins(filled & ~FullLineCells(filled)) != 0;
}

std::vector<std::string> GameAlgorithm::GetTipPath(const std::vector<Block>& blocks, std::string_view path,
                                                   bool needMap) const {
  const CellMask closed = MaskOfAll(blocks) | (needMap ? _filled : 0);
  // Neighbours off the board count as open. With needMap off, two cells side by side give 1_1_1_0
  // for the left one and 1_1_0_1 for the right.
  const auto open = [closed](Block cell) { return cell.OnBoard() && (closed & MaskOf(cell)) != 0 ? 0 : 1; };
  std::vector<std::string> paths;
  paths.reserve(blocks.size());
  for (const auto [row, column] : blocks) {
    paths.push_back(fmt::format("{}_{}_{}_{}_{}.png", path, open({row - 1, column}), open({row + 1, column}),
                                open({row, column - 1}), open({row, column + 1})));
  }
  return paths;
}

}  // namespace tavinore
