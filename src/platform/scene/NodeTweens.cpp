/*
 * Builds the animations that a node can run on itself. Each starting method describes its
 * animation as a TweenPlan, with a property tag, a reader for the starting value, a writer for new
 * values and one or more timed legs, and hands it to Tweens::Start. RotationPlan, AxisPlan and
 * VectorPlan supply the common plans, while MoveAlong and Shake shape their own. Readers and
 * writers refer to the node itself, so they must not run once it is gone.
 */
#include <algorithm>

#include "platform/core/Random.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenState.h"

namespace tavinore {
namespace {

// Each jump of a shake goes roughly back across the middle, within this many degrees.
constexpr float kShakeScatter = 90;

TweenPlan RotationPlan(Node& node, float degrees, Seconds duration) {
  return {TweenProperty::Rotation,
          [&node] { return node.LocalRotation(); },
          [&node](TweenNumbers value) { node.SetLocalRotation(value.AsFloat()); },
          {{degrees, duration}}};
}

// Writes by reading the whole position back and replacing one component, so an X and a Y animation
// that run together do not undo each other's axis.
TweenPlan AxisPlan(Node& node, float Vec2::* axis, float target, Seconds duration) {
  const auto write = [&node, axis](TweenNumbers value) {
    Vec2 position = node.LocalPosition();
    position.*axis = value.AsFloat();
    node.SetLocalPosition(position);
  };
  return {axis == &Vec2::x ? TweenProperty::X : TweenProperty::Y,
          [&node, axis] { return node.LocalPosition().*axis; },
          write,
          {{target, duration}}};
}

template <Vec2 (Node::*Get)() const, void (Node::*Set)(Vec2)>
TweenPlan VectorPlan(Node& node, TweenProperty property, Vec2 target, Seconds duration) {
  return {property,
          [&node] { return (node.*Get)(); },
          [&node](TweenNumbers value) { (node.*Set)(value.AsVec2()); },
          {{target, duration}}};
}

// Measures share by length, not by number of points. For (0,0), (10,0), (10,30) and 0.5 the
// distance is 20; the first segment uses up 10, and 10 of the next 30 gives (10,10). The path
// needs at least one point.
Vec2 PointAlong(const std::vector<Vec2>& path, float share) {
  if (share == 1) return path.back();
  float distance = 0;
  for (std::size_t i = 1; i < path.size(); ++i) distance += (path[i] - path[i - 1]).Length() * share;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const float length = (path[i] - path[i - 1]).Length();
    // A share below zero makes distance negative, which is less than even a zero length; the
    // second test then keeps repeated points from dividing by zero.
    if (distance < length && length > 0) return Lerp(path[i - 1], path[i], distance / length);
    distance -= length;
  }
  return path.back();
}

}  // namespace

Tween Node::Move(Vec2 worldPosition, Seconds duration) {
  return Tweens::Start(*this, VectorPlan<&Node::WorldPosition, &Node::SetWorldPosition>(
                                  *this, TweenProperty::Position, worldPosition, duration));
}

Tween Node::MoveLocal(Vec2 position, Seconds duration) {
  return Tweens::Start(*this, VectorPlan<&Node::LocalPosition, &Node::SetLocalPosition>(
                                  *this, TweenProperty::Position, position, duration));
}

Tween Node::MoveLocalX(float x, Seconds duration) {
  return Tweens::Start(*this, AxisPlan(*this, &Vec2::x, x, duration));
}

Tween Node::MoveLocalY(float y, Seconds duration) {
  return Tweens::Start(*this, AxisPlan(*this, &Vec2::y, y, duration));
}

Tween Node::MoveAlong(std::vector<Vec2> worldPoints, Seconds duration) {
  // Makes room for the starting point, which begin overwrites with the position at the time it
  // runs. Without any points given, the path is just the node's own position.
  worldPoints.insert(worldPoints.begin(), WorldPosition());
  const auto path = std::make_shared<std::vector<Vec2>>(std::move(worldPoints));
  const auto begin = [this, path] {
    path->front() = WorldPosition();
    return 0.0;
  };
  const auto write = [this, path](TweenNumbers share) {
    SetWorldPosition(PointAlong(*path, share.AsFloat()));
  };
  // The value runs from 0 to 1 as a share of the length, so linear easing gives an even speed over
  // long and short segments alike.
  return Tweens::Start(*this, {TweenProperty::Position, begin, write, {{1.0, duration}}})
      .SetEase(Ease::Linear);
}

Tween Node::Scale(float scale, Seconds duration) {
  return Tweens::Start(*this, VectorPlan<&Node::LocalScale, &Node::SetLocalScale>(*this, TweenProperty::Scale,
                                                                                  {scale, scale}, duration));
}

Tween Node::Rotate(float degrees, Seconds duration) {
  return Tweens::Start(*this, RotationPlan(*this, degrees, duration));
}

Tween Node::RotateBy(float degrees, Seconds duration) {
  TweenPlan plan = RotationPlan(*this, degrees, duration);
  plan.relative = true;
  return Tweens::Start(*this, std::move(plan));
}

Tween Node::Fade(float alpha, Seconds duration) {
  return Tweens::Start(*this, {TweenProperty::Alpha,
                               [this] { return Alpha(); },
                               [this](TweenNumbers value) { SetAlpha(value.AsFloat()); },
                               {{alpha, duration}}});
}

Tween Node::Resize(Vec2 size, Seconds duration) {
  return Tweens::Start(*this,
                       VectorPlan<&Node::Size, &Node::SetSize>(*this, TweenProperty::Size, size, duration));
}

// With vibrato 10 over half a second there are 5 legs of 0.1 s, reaching the full strength, 3/4,
// 1/2 and 1/4 of it, then zero. The minimum of 2 leaves one swing before the return and keeps
// duration / jumps from dividing by zero.
Tween Node::Shake(Seconds duration, float strength, int vibrato) {
  const float jumps = std::max(2.0f, std::round(static_cast<float>(vibrato) * duration.count()));
  // The empty target becomes the last leg after the reversal: an offset of zero, back at rest.
  TweenPlan plan = VectorPlan<&Node::AnchoredPosition, &Node::SetAnchoredPosition>(
      *this, TweenProperty::Position, {}, duration / jumps);
  plan.relative = true;
  plan.returnsWhenKilled = true;
  // Built from the rest at its end back to the first and widest jump.
  float angle = Random::Cosmetic().Range(0, 360);
  for (int jump = 1; jump < static_cast<int>(jumps); ++jump) {
    angle += 180 + Random::Cosmetic().Range(-kShakeScatter, kShakeScatter);
    const float reach = strength * static_cast<float>(jump) / (jumps - 1);
    plan.legs.push_back({Vec2{std::cos(Radians(angle)), std::sin(Radians(angle))} * reach, duration / jumps});
  }
  std::ranges::reverse(plan.legs);
  return Tweens::Start(*this, std::move(plan));
}

// The interpolated double goes to apply without passing through float. apply must hold a function,
// as calling an empty std::function throws.
Tween Node::TweenValue(double from, double to, Seconds duration, std::function<void(double)> apply) {
  return Tweens::Start(*this, {TweenProperty::Value,
                               [from] { return from; },
                               [apply = std::move(apply)](TweenNumbers value) { apply(value.x); },
                               {{to, duration}}});
}

void Node::KillTweens() {
  Tweens::KillAllOf(*this);
}

}  // namespace tavinore
