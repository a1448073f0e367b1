#pragma once

#include <array>
#include <deque>
#include <string_view>
#include <vector>

#include "engine/board/Block.h"
#include "engine/view/UIEffectMapBlock.h"
#include "engine/view/UIMapBlock.h"

namespace tavinore {

// The 64 cells on screen. Nobody paints them directly: each shows the drag preview if there is one, else the
// board's value, else a block that has left the board and lingers until its effect reaches it. So however
// moves and effects overlap, the screen comes to rest equal to the board.
class BoardView : public CompBase {
 public:
  explicit BoardView(const Ref<Node>& view);

  Vec2 Center() const { return img_game_bg->WorldPosition(); }
  Vec2 GetMapItemPos(Block cell) const { return go_mapPos->Child(cell.Index())->WorldPosition(); }
  // Where the texts of a clear appear: on the first cell of the lines that belongs to the group.
  Vec2 GetShowWorldPos(const std::vector<Block>& cells, const BlockClearList& lines) const;
  int PaintedColor(Block cell) const { return _map[cell.Index()].GetColor(); }

  // After the board has changed.
  void Repaint();
  // Nothing but the board: no preview, outline, marker or lingering block.
  void Reset();

  void Linger(Block cell, int color);
  // The cells keep their present look although the board is about to lose them.
  void LingerAsTheyAre(const std::vector<Block>& cells);
  void Release(Block cell);
  void ReleaseAll();
  // The cell's block grows out of nothing.
  void Grow(Block cell, Seconds duration, Seconds delay = {});
  // Its block has just been put down, and sinks into place.
  void Land(Block cell);

  void ShowPreview(const BlockList& group, const BlockClearList& lines, bool inFreeze);
  void ClearPreview();
  // Outlines the cells as one figure, with the sprites of that prefix.
  void ShowOutline(const std::vector<Block>& cells, GameMapItemState state, std::string_view prefix);
  void HideOutlines(GameMapItemState state);

  void ShowWheelMarker(Block cell, bool show) { _map[cell.Index()].ShowProp(show); }
  void ShowFreezeEffect();

 private:
  void Paint(Block cell);

  Ref<Node> img_game_bg = Find("@img_game_bg");
  Ref<Node> go_mapPos = Find("@go_mapPos");
  std::deque<UIMapBlock> _map;
  std::deque<UIEffectMapBlock> _effectMap;
  std::array<int, kCellCount> _lingering{};
  std::array<bool, kCellCount> _previewed{};
};

}  // namespace tavinore
