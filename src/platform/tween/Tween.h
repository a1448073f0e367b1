#pragma once

#include <functional>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace tavinore {

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

// A handle to a running change of one property of a node; Node's Move, Scale, Rotate and Fade make them.
//
//   badge->Scale(1.2f, 200ms).Then(1, 100ms);
//   ring->Fade(1, 1s).From(0.3f).SetLoops(kForever, LoopType::Yoyo);
//
// A tween first moves in the tween step that follows its creation, and runs whether or not its node is
// active. When it starts (after its delay) it kills the started tween on the same property of that node, so
// restarting an endless one leaks nothing. It ends with its node. A killed tween does not complete, and every
// call on an ended or empty handle does nothing.
class Tween {
 public:
  Tween() = default;

  // Sets the property to this start value at once, also before a delay. A lone number serves both axes.
  Tween From(float value) const;
  Tween From(Vec2 value) const;
  // A further leg, from the last target to this one. Each leg takes the ease by itself.
  Tween Then(float target, Seconds duration) const;
  Tween Then(Vec2 target, Seconds duration) const;
  Tween SetEase(Ease ease) const;  // OutQuad unless set.
  Tween SetDelay(Seconds delay) const;
  // With Yoyo, each way counts as one loop.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  // Stops it where it is.
  void Kill() const;
  bool IsActive() const;

  struct State;
  explicit Tween(std::weak_ptr<State> state) : _state(std::move(state)) {}

 private:
  std::weak_ptr<State> _state;
};

// The main loop's side.
namespace Tweens {
void Advance(float seconds);
int AliveCount();
}  // namespace Tweens

}  // namespace tavinore
