#pragma once

#include <functional>
#include <vector>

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

  void SetDirection(Direction direction);
  void SetSpacing(float spacing, float margin);
  void SetSource(Source source);
  // Asks for the count and sizes again, and goes back to the start.
  void Reload();
  // Fills the cells in use again.
  void RefreshActive();
  std::vector<Cell> ActiveCells() const;  // By index.

  float ScrollOffset() const;
  void SetScrollOffset(float offset);  // Stops any inertia.
  // Where a cell's near and far edges lie in the content; the index is clamped.
  float CellStart(int index) const;
  float CellEnd(int index) const;
  // Brings the cell as near to the start of the view as the content allows.
  void JumpTo(int index);
  Tween ScrollTo(float offset, Seconds duration);
  // Called whenever the offset has changed; it may set the offset itself.
  void OnScrolled(std::function<void()> callback);

  void SetDragEnabled(bool enabled);
  // Off: the list leaves its cells where they are, so that they can be moved one by one.
  void SetLayoutEnabled(bool enabled);
};

}  // namespace tavinore
