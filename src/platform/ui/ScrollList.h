#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/scene/Node.h"

namespace tavinore {

// A list that scrolls with inertia and keeps cells only for the rows in view, reusing them as they leave it.
// A drag that begins on a button in a cell scrolls and does not click. Offsets run from the start of the
// content (top or left) to the start of the view, and stay within the content.
class ScrollList : public Node {
 public:
  enum class Direction { Vertical, Horizontal };

  struct Source {
    Ref<Node> cellTemplate;  // It is kept hidden; the cells are its copies.
    std::function<int()> count;
    std::function<float(int index)> cellSize;  // Along the list. A cell of size 0 still has its spacing.
    // The cell is active, of that size and centred in its place.
    std::function<void(const Ref<Node>& cell, int index)> fill;
  };

  struct Cell {
    Ref<Node> view;
    int index = 0;
  };

  ScrollList();

  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction direction) { _direction = direction; }
  void SetSpacing(float spacing, float margin);
  void SetSource(Source source);
  // Asks for the count and sizes again, and goes back to the start.
  void Reload();
  // Fills the cells in use again.
  void RefreshActive();
  std::vector<Cell> ActiveCells() const;  // By index.

  float ScrollOffset() const { return _offset; }
  void SetScrollOffset(float offset);  // Stops any inertia.
  // Where a cell's near and far edges lie in the content; the index is clamped.
  float CellStart(int index) const;
  float CellEnd(int index) const;
  // Brings the cell as near to the start of the view as the content allows.
  void JumpTo(int index);
  Tween ScrollTo(float offset, Seconds duration);
  // Called whenever the offset has changed; it may set the offset itself.
  void OnScrolled(std::function<void()> callback);

  bool IsDragEnabled() const { return _dragEnabled; }
  void SetDragEnabled(bool enabled);
  // Off: the list leaves its cells where they are, so that they can be moved one by one.
  void SetLayoutEnabled(bool enabled);

  // The pointer's side.
  void Hold();
  void Drag(Vec2 fromWorld, Vec2 toWorld);
  void Release(bool fling);
  void Wheel(float steps);

  void Update(float seconds) override;

 protected:
  std::unique_ptr<Node> CloneSelf() const override;

 private:
  struct Extent {
    float start = 0;
    float end = 0;
  };

  ScrollList(const ScrollList& other);

  float Along(Vec2 size) const { return _direction == Direction::Vertical ? size.y : size.x; }
  float MaxOffset() const;
  Extent ExtentOf(int index) const;
  void MoveTo(float offset);
  void Coast(float seconds);
  void Arrange();
  void ReleaseCellsOutside(int first, int last);
  Ref<Node> TakeCell(int index);
  void Place(const Cell& cell) const;
  void FillCell(const Cell& cell);

  Direction _direction = Direction::Vertical;
  float _spacing = 0;
  float _margin = 0;
  bool _dragEnabled = true;
  bool _layoutEnabled = true;

  std::shared_ptr<const Source> _source;
  std::vector<Extent> _extents;
  std::vector<Cell> _cells;  // By index.
  std::vector<Ref<Node>> _spareCells;
  Vec2 _arrangedSize;
  int _arrangement = 0;  // Counts them, so that one notices when a cell's filling has begun another.

  float _offset = 0;
  float _velocity = 0;
  float _draggedThisFrame = 0;
  bool _held = false;
  bool _notifying = false;
  Tween _scrollTween;
  Callback<> _onScrolled;
};

}  // namespace tavinore
