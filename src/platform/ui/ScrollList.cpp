/*
 * Scrolls through rows of differing size with views for just the rows in sight. Reload measures
 * the rows into extents, MoveTo clamps the offset, and Arrange returns the views that left to a
 * spare pile and takes, places and fills those for new rows. Dragging goes from Hold through Drag
 * to Release, while Update measures the finger's speed and later lets the fling coast. Source and
 * scroll callbacks may call back into the list, so a counter and a flag guard the loops and the
 * notification.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/tween/TweenState.h"

namespace tavinore {
namespace {

constexpr float kWheelStep = 90;
// Speeds are units a second.
constexpr float kRestSpeed = 20;
constexpr float kTopSpeed = 7000;
// Rates are per second: how fast a fling fades, how fast it closes the last gap to an end, and how fast the
// measured speed follows the finger.
constexpr float kFriction = 2.4f;
constexpr float kBraking = 14;
constexpr float kSpeedTracking = 25;

}  // namespace

ScrollList::ScrollList() {
  SetClipsChildren(true);
  SetTouchable(true);
}

// Of the list's own state just these settings carry over, so a copy needs its own SetSource and
// Reload.
ScrollList::ScrollList(const ScrollList& other)
    : Node(other), _direction(other._direction), _spacing(other._spacing), _margin(other._margin) {}

std::unique_ptr<Node> ScrollList::CloneSelf() const {
  return std::unique_ptr<Node>(new ScrollList(*this));
}

void ScrollList::SetSpacing(float spacing, float margin) {
  _spacing = spacing;
  _margin = margin;
}

void ScrollList::SetSource(Source source) {
  source.cellTemplate->SetActive(false);
  // Cells are clones of the template, so those of another one cannot be reused. The empty range
  // sends the shown ones to the spares, where they are destroyed. New rows come with the next
  // Reload.
  if (_source && _source->cellTemplate != source.cellTemplate) {
    ReleaseCellsOutside(0, 0);
    for (const Ref<Node>& cell : std::exchange(_spareCells, {})) {
      if (cell) cell->Destroy();
    }
  }
  _source = std::make_shared<const Source>(std::move(source));
}

void ScrollList::Reload() {
  // Gathered apart, so the list keeps its old extents while the source's callbacks run.
  std::vector<Extent> extents;
  if (const auto source = _source) {
    Log::Guarded("list source", [&] {
      float start = _margin;
      for (int index = 0, count = source->count(); index < count; ++index) {
        // With a margin of 10, a spacing of 5 and sizes 100 and 50, the rows span 10 to 110 and
        // 115 to 165. A negative size counts as 0.
        extents.push_back({start, start + std::max(source->cellSize(index), 0.0f)});
        start = extents.back().end + _spacing;
      }
    });
  }
  _extents = std::move(extents);
  ReleaseCellsOutside(0, 0);
  _scrollTween.Kill();
  _velocity = 0;
  MoveTo(0);
  // MoveTo does nothing if the offset was 0 already, so the rows are arranged here in either case.
  Arrange();
}

void ScrollList::RefreshActive() {
  const int arrangement = _arrangement;
  // Filling may arrange the list anew, which changes `_cells`: the cell is passed as a copy, and
  // the loop stops.
  for (std::size_t i = 0; i < _cells.size() && arrangement == _arrangement; ++i) FillCell(Cell(_cells[i]));
}

std::vector<ScrollList::Cell> ScrollList::ActiveCells() const {
  return _cells;
}

float ScrollList::MaxOffset() const {
  // Rows that end at 165 with a margin of 10 in a view of 100 scroll by 75 at most; a shorter
  // content does not scroll.
  return _extents.empty() ? 0 : std::max(_extents.back().end + _margin - Along(Size()), 0.0f);
}

ScrollList::Extent ScrollList::ExtentOf(int index) const {
  return _extents.empty() ? Extent{} : _extents[std::clamp(index, 0, static_cast<int>(_extents.size()) - 1)];
}

float ScrollList::CellStart(int index) const {
  return ExtentOf(index).start;
}

float ScrollList::CellEnd(int index) const {
  return ExtentOf(index).end;
}

void ScrollList::SetScrollOffset(float offset) {
  // A listener that only keeps the offset within its own limits must not stop every fling.
  if (!_notifying || offset != _offset) _velocity = 0;
  MoveTo(offset);
}

void ScrollList::JumpTo(int index) {
  SetScrollOffset(CellStart(index));
}

Tween ScrollList::ScrollTo(float offset, Seconds duration) {
  _scrollTween = Tweens::Start(*this, {TweenProperty::Scroll,
                                       [this] { return _offset; },
                                       [this](TweenNumbers value) { SetScrollOffset(value.AsFloat()); },
                                       {{offset, duration}}});
  return _scrollTween;
}

void ScrollList::OnScrolled(std::function<void()> callback) {
  _onScrolled.Set(std::move(callback));
}

void ScrollList::SetDragEnabled(bool enabled) {
  _dragEnabled = enabled;
  if (!enabled) _velocity = 0;
}

void ScrollList::SetLayoutEnabled(bool enabled) {
  _layoutEnabled = enabled;
  if (enabled) Arrange();
}

void ScrollList::Hold() {
  _held = true;
  _velocity = 0;
  _draggedThisFrame = 0;
}

void ScrollList::Drag(Vec2 fromWorld, Vec2 toWorld) {
  if (!_dragEnabled) return;
  // The offset grows as the finger moves up or left, hence the flipped x. Local points keep the
  // rows under the finger when the list is scaled.
  const float distance = Along((WorldToLocal(toWorld) - WorldToLocal(fromWorld)) * Vec2{-1, 1});
  _draggedThisFrame += distance;
  MoveTo(_offset + distance);
}

void ScrollList::Release(bool fling) {
  _held = false;
  _velocity = fling && _dragEnabled ? std::clamp(_velocity, -kTopSpeed, kTopSpeed) : 0;
}

void ScrollList::Wheel(float steps) {
  SetScrollOffset(_offset - steps * kWheelStep);
}

void ScrollList::Update(float seconds) {
  // A new size changes the largest offset and the rows in sight, even when the offset itself
  // stays.
  if (Size() != _arrangedSize) {
    MoveTo(_offset);
    Arrange();
  }
  if (seconds <= 0) return;
  if (_held) {
    const float speed = std::exchange(_draggedThisFrame, 0.0f) / seconds;
    // Smoothing by elapsed time behaves alike at different frame rates; at 60 a second, about a
    // third of the gap closes each frame. A finger that rests feeds in 0, so the fling dies down
    // before the release.
    _velocity = std::lerp(speed, _velocity, std::exp(-kSpeedTracking * seconds));
  } else if (_velocity != 0) {
    Coast(seconds);
  }
}

void ScrollList::Coast(float seconds) {
  // The room left caps the speed: 50 units allow 50 * 14 + 20 = 720. The added rest speed carries
  // the list right to the end, where the cap equals it and the fling stops.
  const float room = _velocity > 0 ? MaxOffset() - _offset : _offset;
  const float speed =
      std::min(std::abs(_velocity) * std::exp(-kFriction * seconds), room * kBraking + kRestSpeed);
  _velocity = speed > kRestSpeed ? std::copysign(speed, _velocity) : 0;
  MoveTo(_offset + _velocity * seconds);
}

void ScrollList::MoveTo(float offset) {
  // Written so that NaN becomes 0 too.
  offset = offset > 0 ? std::min(offset, MaxOffset()) : 0;
  if (offset == _offset) return;
  _offset = offset;
  Arrange();
  // A handler that scrolls gets the rows arranged but is not called again from within itself; the
  // outermost call clears the flag.
  if (IsDestroyed() || std::exchange(_notifying, true)) return;
  _onScrolled.Call("scroll handler");
  _notifying = false;
}

void ScrollList::Arrange() {
  // Lets this call notice below that a callback has started a newer arrangement.
  const int arrangement = ++_arrangement;
  _arrangedSize = Size();
  if (IsDestroyed() || !_source || !_source->cellTemplate) return;
  const auto countOf = [this](auto isBefore) {
    return static_cast<int>(std::ranges::partition_point(_extents, isBefore) - _extents.begin());
  };
  // The binary search needs starts and ends in ascending order. With rows at 10 to 110, 115 to 165
  // and 170 to 220, an offset of 112 and a view of 50 give first 1 and last 2, so row 1 alone
  // shows.
  const int first = countOf([this](Extent cell) { return cell.end < _offset; });
  const int last = countOf([this](Extent cell) { return cell.start <= _offset + Along(_arrangedSize); });
  // Released before new ones are taken, so that a row scrolling in can reuse the view of one
  // scrolling out.
  ReleaseCellsOutside(first, last);
  if (_layoutEnabled) {
    for (const Cell& cell : _cells) Place(cell);
  }
  for (int index = first; index < last && arrangement == _arrangement && !IsDestroyed(); ++index) {
    const auto slot = std::ranges::lower_bound(_cells, index, {}, &Cell::index);
    if (slot != _cells.end() && slot->index == index) continue;
    const Cell cell{TakeCell(index), index};
    // Inserted at its sorted place, as the search above requires, and before filling, so that an
    // arrangement started by the fill finds the row present.
    _cells.insert(slot, cell);
    Place(cell);
    FillCell(cell);
  }
}

// Keeps `first` up to but not including `last`.
void ScrollList::ReleaseCellsOutside(int first, int last) {
  const auto leaves = [&](const Cell& cell) {
    return !cell.view || cell.index < first || cell.index >= last;
  };
  // Backwards, so that after a reload each row gets the cell it had.
  for (std::size_t i = _cells.size(); i-- > 0;) {
    const Ref<Node>& view = _cells[i].view;
    if (!view || !leaves(_cells[i])) continue;
    // A tween left running would go on moving the view after it serves another row.
    view->KillTweens();
    view->SetActive(false);
    _spareCells.push_back(view);
  }
  std::erase_if(_cells, leaves);
}

Ref<Node> ScrollList::TakeCell(int index) {
  // Spares may have been destroyed in the meantime. A clone is made only when none remains.
  std::erase_if(_spareCells, [](const Ref<Node>& spare) { return !spare; });
  if (_spareCells.empty()) _spareCells.push_back(Adopt(_source->cellTemplate->Clone()));
  Ref<Node> view = std::move(_spareCells.back());
  _spareCells.pop_back();

  const float length = CellEnd(index) - CellStart(index);
  const Vec2 size = view->Size();
  view->SetSize(_direction == Direction::Vertical ? Vec2{size.x, length} : Vec2{length, size.y});
  return view;
}

void ScrollList::Place(const Cell& cell) const {
  const Rect view = LocalRect();
  // The distance from the leading edge of the view, which is the top for a vertical list, so it is
  // taken off max.y there.
  const float middle = (CellStart(cell.index) + CellEnd(cell.index)) / 2 - _offset;
  cell.view->CenterAt(_direction == Direction::Vertical ? Vec2{view.Center().x, view.max.y - middle}
                                                        : Vec2{view.min.x + middle, view.Center().y});
}

void ScrollList::FillCell(const Cell& cell) {
  if (!cell.view) return;
  cell.view->SetActive(true);
  // This copy keeps the source alive if its own fill function calls SetSource.
  const auto source = _source;
  Log::Guarded("list cell", [&] { source->fill(cell.view, cell.index); });
}

}  // namespace tavinore
