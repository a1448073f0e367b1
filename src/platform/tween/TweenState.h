#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/scene/Node.h"

namespace tavinore {

// What a tween changes. Two tweens of a node are rivals when they share a bit.
enum class TweenProperty : std::uint16_t {
  X = 1 << 0,
  Y = 1 << 1,
  Position = X | Y,
  Scale = 1 << 2,
  Rotation = 1 << 3,
  Alpha = 1 << 4,
  Size = 1 << 5,
  Value = 1 << 6,
  ColorAlpha = 1 << 7,
  Fill = 1 << 8,
  Scroll = 1 << 9,
};

// One number or two. They are doubles so that a counted score stays exact.
struct TweenNumbers {
  double x = 0;
  double y = 0;

  TweenNumbers() = default;
  TweenNumbers(double both) : x(both), y(both) {}
  TweenNumbers(double first, double second) : x(first), y(second) {}
  TweenNumbers(Vec2 value) : x(value.x), y(value.y) {}

  float AsFloat() const { return static_cast<float>(x); }
  Vec2 AsVec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  TweenNumbers operator+(TweenNumbers other) const { return {x + other.x, y + other.y}; }
  TweenNumbers operator-(TweenNumbers other) const { return {x - other.x, y - other.y}; }
  TweenNumbers operator*(double factor) const { return {x * factor, y * factor}; }
};

struct TweenLeg {
  TweenNumbers target;
  Seconds duration{};
};

// A tween as a kind of node describes it. `read` and `write` are called only while the node lives.
struct TweenPlan {
  TweenProperty property = TweenProperty::Value;
  std::function<TweenNumbers()> read;
  std::function<void(TweenNumbers)> write;
  std::vector<TweenLeg> legs;
  bool relative = false;  // The targets count from the start value.
  bool returnsWhenKilled = false;
};

struct Tween::State {
  Ref<Node> node;
  TweenPlan plan;
  Ease ease = Ease::OutQuad;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;

  std::optional<TweenNumbers> start;
  double elapsed = 0;
  bool started = false;
  bool ended = false;

  bool IsAlive() const { return !ended && node; }
  void Write(TweenNumbers value);
  void Kill();
};

namespace Tweens {
Tween Start(Node& node, TweenPlan plan);
void KillAllOf(const Node& node);
// A tween that has not ended changes the scale of this node or of one of its ancestors. One that waits for
// its delay counts too: its start value is already set.
bool IsScaling(const Node& node);
}  // namespace Tweens

}  // namespace tavinore
