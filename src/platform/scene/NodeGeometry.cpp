/*
 * Works out rectangles, positions and transforms from a node's anchors, pivot, offset, rotation
 * and scale. Nothing is cached: the questions climb through the parents as they are asked, so a
 * change above shows at once. Setters turn the wanted result back into the stored offsets, using
 * the parent as it is at that moment. Layouts build on the same methods, measuring rows of active
 * children and then centring each child in its place.
 */
#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace tavinore {
namespace {

// A run of active children that a layout puts side by side.
struct Row {
  std::size_t end = 0;  // Past its last child.
  int count = 0;
  // Widths and the gaps between them added up; the height is that of the tallest.
  Vec2 size;
};

// Inactive children are passed over without using up a column. With two columns and a spacing of
// 5, widths 10 and 20 make a row 35 wide. A count of 0 means that no active child was left.
Row MeasureRow(const std::vector<std::unique_ptr<Node>>& children, std::size_t begin,
               const Node::Layout& layout) {
  Row row{.end = begin};
  for (; row.end < children.size() && (layout.columns <= 0 || row.count < layout.columns); ++row.end) {
    if (!children[row.end]->IsActive()) continue;
    const Vec2 size = children[row.end]->Size();
    row.size.x += size.x + (row.count > 0 ? layout.spacing.x : 0);
    row.size.y = std::max(row.size.y, size.y);
    ++row.count;
  }
  return row;
}

}  // namespace

void Node::SetAnchors(Vec2 min, Vec2 max) {
  _own.anchorMin = min;
  _own.anchorMax = max;
}

Vec2 Node::Size() const {
  const Vec2 span = _own.anchorMax - _own.anchorMin;
  // Only a node that stretches needs its parent: anchors 0 to 1 in a width of 400 with a delta of
  // -20 give 380.
  return _parent && span != Vec2{} ? _parent->Size() * span + _own.sizeDelta : _own.sizeDelta;
}

void Node::SetSize(Vec2 size) {
  // The reverse of Size: 380 in a stretched parent of 400 stores -20, so the size still follows
  // the parent later.
  _own.sizeDelta = size - ParentRect().Size() * (_own.anchorMax - _own.anchorMin);
}

Rect Node::RectIn(const Rect& parent) const {
  const Vec2 size = parent.Size() * (_own.anchorMax - _own.anchorMin) + _own.sizeDelta;
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {size * _own.pivot * -1, size * (Vec2{1, 1} - _own.pivot)};
}

Rect Node::LocalRect() const {
  // With equal anchors the parent's size is multiplied by 0, so the climb is spared.
  return RectIn(_own.anchorMin == _own.anchorMax ? Rect{} : ParentRect());
}

Rect Node::ParentRect() const {
  return _parent ? _parent->LocalRect() : Rect{};
}

Rect Node::TouchRect() const {
  const Rect rect = LocalRect();
  return {rect.min - _own.touchPadding, rect.max + _own.touchPadding};
}

Vec2 Node::AnchorIn(const Rect& parent) const {
  // The point between the anchors at the pivot's fraction: in a parent from -200 to 200, anchors 0
  // to 1 and pivot 0.25 give -100.
  return parent.min + parent.Size() * (_own.anchorMin + (_own.anchorMax - _own.anchorMin) * _own.pivot);
}

Vec2 Node::LocalPosition() const {
  return AnchorIn(ParentRect()) + _own.anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
  _own.anchoredPosition = position - AnchorIn(ParentRect());
}

void Node::CenterAt(Vec2 position) {
  // The centre is measured from the pivot: at width 100 and pivot 0, the pivot goes 50 left of the
  // wanted middle. The node's own rotation and scale play no part.
  SetLocalPosition(position - LocalRect().Center());
}

Transform Node::TransformIn(const Rect& parent) const {
  return Transform::From(AnchorIn(parent) + _own.anchoredPosition, _own.rotation, _own.scale);
}

Transform Node::LocalTransform() const {
  return TransformIn(ParentRect());
}

Transform Node::ParentToWorld() const {
  return _parent ? _parent->WorldTransform() : Transform{};
}

Transform Node::WorldTransform() const {
  return ParentToWorld() * LocalTransform();
}

Vec2 Node::WorldPosition() const {
  return ParentToWorld().Apply(LocalPosition());
}

void Node::SetWorldPosition(Vec2 position) {
  // Below a parent of scale 0 every local position is the same world position.
  const Transform parent = ParentToWorld();
  // Without a usable inverse the position is left as it was.
  if (std::isnormal(parent.Determinant())) SetLocalPosition(parent.Inverse().Apply(position));
}

float Node::WorldRotation() const {
  return _own.rotation + (_parent ? _parent->WorldRotation() : 0);
}

Vec2 Node::LocalToWorld(Vec2 point) const {
  return WorldTransform().Apply(point);
}

Vec2 Node::WorldToLocal(Vec2 point) const {
  return WorldTransform().Inverse().Apply(point);
}

void Node::SetParent(const Ref<Node>& parent) {
  // Both must be read before the move, while the old parent still counts.
  const Transform before = ParentToWorld();
  const Vec2 position = WorldPosition();
  SetParentKeepingLocal(parent);
  SetWorldPosition(position);

  const Transform after = ParentToWorld();
  // Parents with the same axes need no correction, which also spares the values any rounding.
  if (before.xAxis == after.xAxis && before.yAxis == after.yAxis) return;
  if (!std::isnormal(before.Determinant()) || !std::isnormal(after.Determinant())) return;
  // Leads from the old parent's space to the new one's. From a parent of scale 1 to one of scale 2
  // it halves both axes, and so the node's scale.
  const Transform change = after.Inverse() * before;
  const bool mirrored = change.Determinant() < 0;
  // Of the two ways to read a mirror image, take the one that turns the least.
  const float scaleX = change.xAxis.Length() * (mirrored && change.xAxis.x < 0 ? -1.0f : 1.0f);
  // Dividing by the signed scale leaves a unit axis, so a flip does not count as a half turn.
  const float turn = Degrees(std::atan2(change.xAxis.y / scaleX, change.xAxis.x / scaleX));
  // A mirror reverses the sense of rotation: moved below a parent of scale -1, 1, a node at 30
  // degrees gets -30 and a negated x scale.
  _own.rotation = turn + (mirrored ? -_own.rotation : _own.rotation);
  // The determinant is the product of both scales, so dividing by the first yields the second,
  // sign included.
  _own.scale = _own.scale * Vec2{scaleX, change.Determinant() / scaleX};
}

void Node::ApplyLayout() {
  if (!_own.layout) return;
  const Layout& layout = *_own.layout;
  // Starts one gap short, as every row adds one: two rows of 40 with a spacing of 10 come to 90.
  float height = -layout.spacing.y;
  for (Row row; (row = MeasureRow(_children, row.end, layout)).count > 0;) {
    height += row.size.y + layout.spacing.y;
  }

  const Vec2 center = LocalRect().Center();
  // y points up, so rows are filled from the top edge downwards.
  float top = center.y + height / 2;
  for (std::size_t next = 0; next < _children.size();) {
    const Row row = MeasureRow(_children, next, layout);
    // Each row is centred by its own width, so a shorter last row sits in the middle.
    for (float left = center.x - row.size.x / 2; next < row.end; ++next) {
      Node& child = *_children[next];
      if (!child.IsActive()) continue;
      child.CenterAt({left + child.Size().x / 2, top - row.size.y / 2});
      left += child.Size().x + layout.spacing.x;
    }
    top -= row.size.y + layout.spacing.y;
  }
}

}  // namespace tavinore
