/*
 * Keeps the running tweens in one global registry that owns them, while the handles given out only
 * observe. Advance steps the tweens that were listed when it began, then sweeps out those that
 * ended. A step waits out the delay, begins the tween once, turns the elapsed time into a loop and
 * a place within it, and writes the value. Since callbacks can end tweens or nodes midway, life is
 * checked again after them.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/Global.h"
#include "platform/tween/TweenState.h"

namespace tavinore::Tweens {
namespace {

using State = Tween::State;

// Keeps rounding from making a whole number of frames one more.
constexpr double kRoundingSlack = 1e-4;

struct Registry {
  std::vector<std::shared_ptr<State>> tweens;  // Oldest first.
  std::vector<std::shared_ptr<State>> ended;

  ~Registry() {
    // Freeing a callback can start new tweens, so this repeats until none is left.
    while (!tweens.empty()) {
      for (const auto& tween : tweens) tween->ended = true;
      Sweep();
    }
  }
  // Frees them only once the list is whole again: what their callbacks own may start or kill tweens.
  void Sweep() {
    for (auto& tween : tweens) {
      if (!tween->IsAlive()) ended.push_back(std::move(tween));
    }
    std::erase(tweens, nullptr);
    ended.clear();
  }
};

// A negative duration counts as 0, and Sample then passes the leg by while still taking its target
// as the next start.
double Length(const TweenLeg& leg) {
  return std::max(leg.duration.count(), 0.0f);
}

TweenNumbers Target(const State& tween, const TweenLeg& leg) {
  return tween.plan.relative ? *tween.start + leg.target : leg.target;
}

// The value at a time within one run through the legs.
TweenNumbers Sample(const State& tween, double time) {
  TweenNumbers from = *tween.start;
  for (const TweenLeg& leg : tween.plan.legs) {
    const TweenNumbers to = Target(tween, leg);
    if (time < Length(leg)) {
      return from + (to - from) * ApplyEase(tween.ease, static_cast<float>(time / Length(leg)));
    }
    time -= Length(leg);
    from = to;
  }
  return from;
}

void Begin(State& tween) {
  const auto bits = [](const State& state) { return static_cast<unsigned>(state.plan.property); };
  for (const auto& rival : Global<Registry>().tweens) {
    if (rival->started && rival->node == tween.node && (bits(*rival) & bits(tween)) != 0) rival->Kill();
  }
  // Set after the loop above, so that a tween does not find itself among its rivals.
  tween.started = true;
  tween.onStart.Call("tween start");
  // Read after the callback, so a change that it makes to the property counts. A start value
  // already set stays.
  if (tween.IsAlive() && !tween.start) tween.start = tween.plan.read();
}

void Step(State& tween, float seconds) {
  tween.elapsed += seconds;
  if (tween.elapsed + kRoundingSlack < tween.delay) return;
  if (!tween.started) Begin(tween);
  if (!tween.IsAlive()) return;

  double length = 0;
  for (const TweenLeg& leg : tween.plan.legs) length += Length(leg);
  // The slack above can let a tween begin just before its delay is over, which would give a
  // negative time.
  const double time = std::max(tween.elapsed - tween.delay, 0.0);
  const bool done = length == 0 || (tween.loops != kForever && time + kRoundingSlack >= length * tween.loops);
  // A finished tween stays in its last loop instead of entering the next: 2 Yoyo loops end in loop
  // 1, backwards, at the start value.
  const double loop = done ? std::max(tween.loops - 1, 0) : std::floor(time / length);
  const bool backwards = tween.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;

  const TweenNumbers last = Target(tween, tween.plan.legs.back());
  TweenNumbers value = backwards ? *tween.start : last;
  // With a length of 1, a Yoyo at 1.25 is in loop 1 and samples at 2 - 1.25 = 0.75.
  if (!done) value = Sample(tween, backwards ? (loop + 1) * length - time : time - loop * length);
  // From 0 to 10 in 3 loops, the last one ends at 10 + 10 * 2 = 30.
  if (tween.loopType == LoopType::Incremental) value = value + (last - *tween.start) * loop;

  tween.Write(value);
  if (tween.IsAlive()) tween.onUpdate.Call("tween update");
  if (!done || !tween.IsAlive()) return;
  tween.ended = true;
  tween.onComplete.Call("tween completion");
}

}  // namespace

Tween Start(Node& node, TweenPlan plan) {
  const auto& tween = Global<Registry>().tweens.emplace_back(std::make_shared<State>());
  tween->node = &node;
  tween->plan = std::move(plan);
  return Tween(tween);
}

void KillAllOf(const Node& node) {
  for (const auto& tween : Global<Registry>().tweens) {
    if (tween->node.Get() == &node) tween->Kill();
  }
}

bool IsScaling(const Node& node) {
  const auto scales = [](const State& tween) {
    return (static_cast<unsigned>(tween.plan.property) & static_cast<unsigned>(TweenProperty::Scale)) != 0;
  };
  const auto& tweens = Global<Registry>().tweens;
  for (const Node* inner = &node; inner; inner = inner->Parent().Get()) {
    for (const auto& tween : tweens) {
      if (tween->IsAlive() && tween->node.Get() == inner && scales(*tween)) return true;
    }
  }
  return false;
}

void Advance(float seconds) {
  Registry& registry = Global<Registry>();
  // Those that callbacks add wait for the next step.
  for (std::size_t i = 0, count = registry.tweens.size(); i < count; ++i) {
    // Stays valid when a callback grows the list, because the list holds pointers and nothing
    // leaves it before the sweep.
    State& tween = *registry.tweens[i];
    if (tween.IsAlive()) Step(tween, seconds);
  }
  registry.Sweep();
}

int AliveCount() {
  return static_cast<int>(std::ranges::count_if(Global<Registry>().tweens, &State::IsAlive));
}

}  // namespace tavinore::Tweens
