/*
 * Draws the cells and the outlines above them, taking the colours from GameAlgorithm. Every change
 * of look ends in Paint, which chooses among three layers per cell: the preview flag, the board's
 * colour and the lingering colour. The other methods alter one layer and then repaint, so effects
 * that overlap need not know of each other. All the arrays are indexed by cell.Index().
 */
#include "play/board/BoardView.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/board/GameAlgorithm.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/FrameworkConfig.h"
#include "framework/resources/ResManager.h"

namespace tavinore {
namespace {

constexpr std::string_view kPreviewOutline = "Assets/AssetPackage/Game/Game/Image/Tip/Preview/tip";
constexpr std::string_view kFreezePreviewOutline =
    "Assets/AssetPackage/Game/Game/Image/Tip/FreezePreview/tip";
constexpr float kPreviewAlpha = 0.5F;
constexpr float kLandingScale = 1.14F;
constexpr Seconds kLanding = 160ms;

}  // namespace

BoardView::BoardView(const Ref<Node>& view) : CompBase(view) {
  const Ref<Node> go_map = Find("@go_map");
  // The nodes are appended in the order of kAllBlocks but looked up by cell.Index(), so the two
  // orders must agree.
  for (const Block cell : kAllBlocks) {
    const Ref<Node> node = ResManager::Instance().Spawn(BlockGameConfig::MapBlockPrefab, go_map);
    node->SetWorldPosition(GetMapItemPos(cell));
    node->SetName(fmt::format("{0}_{1}", cell.row, cell.column));
    node->SetTag(std::string(TagConfig::Touch));
    _map.emplace_back(node);
    _effectMap.emplace_back(go_mapPos->Child(cell.Index()));
  }
}

// The search runs in the order of the line cells, not of the group's. With no lines, or none that
// the group touches, the board's centre is used.
Vec2 BoardView::GetShowWorldPos(const std::vector<Block>& cells, const BlockClearList& lines) const {
  const std::vector<Block> lineCells = CellsOf(lines);
  const auto shared = std::ranges::find_first_of(lineCells, cells);
  return shared == lineCells.end() ? Center() : GetMapItemPos(*shared);
}

// The board's colour wins over a lingering one. A block dropped on a cell that still lingers shows
// at once, and the later Release changes nothing visible there.
void BoardView::Paint(Block cell) {
  if (_previewed[cell.Index()]) return;
  const int value = GameAlgorithm::Instance().GetColor(cell);
  _map[cell.Index()].UpdateColor(value != BlockColor::None ? value : _lingering[cell.Index()]);
}

void BoardView::Repaint() {
  for (const Block cell : kAllBlocks) Paint(cell);
}

void BoardView::Reset() {
  // This comes before ReleaseAll, because Paint passes over cells that are still flagged as
  // previewed.
  ClearPreview();
  HideOutlines(GameMapItemState::None);
  for (UIMapBlock& cell : _map) {
    cell.ShowProp(false);
    cell.Root()->KillTweens();
    // A tween killed halfway leaves the cell at whatever size it had reached, so full size is put
    // back by hand.
    cell.Root()->SetLocalScale(1);
  }
  ReleaseAll();
}

void BoardView::Linger(Block cell, int color) {
  _lingering[cell.Index()] = color;
  Paint(cell);
}

// The colours are read from the board, so call this before the cells are cleared there. Afterwards
// it would record None and the blocks would vanish early.
void BoardView::LingerAsTheyAre(const std::vector<Block>& cells) {
  for (const Block cell : cells) Linger(cell, GameAlgorithm::Instance().GetColor(cell));
}

void BoardView::Release(Block cell) {
  Linger(cell, BlockColor::None);
}

void BoardView::ReleaseAll() {
  _lingering.fill(BlockColor::None);
  Repaint();
}

void BoardView::Grow(Block cell, Seconds duration, Seconds delay) {
  _map[cell.Index()].Root()->Scale(1, duration).From(0).SetDelay(delay);
}

void BoardView::Land(Block cell) {
  _map[cell.Index()].Root()->Scale(1, kLanding).From(kLandingScale).SetEase(Ease::OutBack);
}

void BoardView::ShowPreview(const BlockList& group, const BlockClearList& lines, bool inFreeze) {
  const auto paint = [&](Block cell, float alpha) {
    _previewed[cell.Index()] = true;
    _map[cell.Index()].UpdateColor(group.color, inFreeze, alpha);
  };
  const std::vector<std::string> outlines = GameAlgorithm::Instance().GetTipPath(
      group.blocks, inFreeze ? kFreezePreviewOutline : kPreviewOutline, true);
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    paint(group.blocks[i], kPreviewAlpha);
    _map[group.blocks[i].Index()].ShowPreviewEffect(outlines[i]);
  }
  // Painted second, so that a group cell inside a completed line ends at full alpha instead of
  // 0.5. The whole line takes the group's colour.
  for (const Block cell : CellsOf(lines)) paint(cell, 1);
}

void BoardView::ClearPreview() {
  for (const Block cell : kAllBlocks) {
    // The flag has to drop before Paint is called, or Paint would return without restoring the
    // cell.
    if (!std::exchange(_previewed[cell.Index()], false)) continue;
    _map[cell.Index()].DownReset();
    Paint(cell);
  }
}

void BoardView::ShowOutline(const std::vector<Block>& cells, GameMapItemState state,
                            std::string_view prefix) {
  const std::vector<std::string> outlines = GameAlgorithm::Instance().GetTipPath(cells, prefix, false);
  // Outline i belongs to cell i, so GetTipPath must give one sprite for each cell here.
  for (std::size_t i = 0; i < cells.size(); ++i) _effectMap[cells[i].Index()].ShowEffect(state, outlines[i]);
}

void BoardView::HideOutlines(GameMapItemState state) {
  for (UIEffectMapBlock& overlay : _effectMap) overlay.ShowEffect(state);
}

void BoardView::ShowFreezeEffect() {
  for (UIMapBlock& cell : _map) cell.ShowFreezeEffect();
}

}  // namespace tavinore
