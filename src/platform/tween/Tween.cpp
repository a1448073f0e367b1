/*
 * Lets callers adjust and stop a running tween through handles that do not keep it alive. Each
 * setter locks the weak pointer, changes the shared state in place if it still lives, and returns
 * a handle to that same state, so calls can be chained and do nothing once the tween is over.
 * Values reach their target through State::Write, which ends the tween when a write fails.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenState.h"

namespace tavinore {
namespace {

template <class Change>
Tween IfAlive(const std::weak_ptr<Tween::State>& handle, Change change) {
  if (const auto state = handle.lock(); state && state->IsAlive()) change(*state);
  return Tween(handle);
}

// Writes at once, so the target shows the start value without waiting for an update.
void StartFrom(Tween::State& state, TweenNumbers value) {
  state.start = value;
  state.Write(value);
}

}  // namespace

void Tween::State::Write(TweenNumbers value) {
  // A write that fails once would fail in every frame.
  bool written = false;
  // The flag is set after the write, so it stays false if the write throws.
  Log::Guarded("tween", [&] {
    plan.write(value);
    written = true;
  });
  if (!written) ended = true;
}

void Tween::State::Kill() {
  // Only a tween that has started and knows its start value can go back to it.
  if (IsAlive() && started && start && plan.returnsWhenKilled) Write(*start);
  ended = true;
}

Tween Tween::From(float value) const {
  return From(Vec2{value, value});
}

Tween Tween::From(Vec2 value) const {
  return IfAlive(_state, [&](State& state) { StartFrom(state, value); });
}

Tween Tween::Then(float target, Seconds duration) const {
  return Then(Vec2{target, target}, duration);
}

Tween Tween::Then(Vec2 target, Seconds duration) const {
  // Legs add up in the order of the calls, each with its own target and duration.
  return IfAlive(_state, [&](State& state) { state.plan.legs.push_back({target, duration}); });
}

Tween Tween::SetEase(Ease ease) const {
  return IfAlive(_state, [&](State& state) { state.ease = ease; });
}

Tween Tween::SetDelay(Seconds delay) const {
  return IfAlive(_state, [&](State& state) { state.delay = std::max(delay.count(), 0.0f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return IfAlive(_state, [&](State& state) {
    // Any negative count means forever, and 0 is raised to 1.
    state.loops = loops < 0 ? kForever : std::max(loops, 1);
    state.loopType = type;
  });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return IfAlive(_state, [&](State& state) { state.onStart.Set(std::move(callback)); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return IfAlive(_state, [&](State& state) { state.onUpdate.Set(std::move(callback)); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return IfAlive(_state, [&](State& state) { state.onComplete.Set(std::move(callback)); });
}

void Tween::Kill() const {
  IfAlive(_state, [](State& state) { state.Kill(); });
}

bool Tween::IsActive() const {
  const auto state = _state.lock();
  return state && state->IsAlive();
}

}  // namespace tavinore
