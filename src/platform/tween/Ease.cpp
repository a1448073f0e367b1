/*
 * Computes easing curves from one "in" function per family and derives the other two forms by
 * mirroring it. Both the evaluation and the lookup by name count through the families and forms in
 * order, so the enumeration and the two tables must change together.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tavinore {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// At 0 this gives about -0.0005 rather than 0; ApplyEase answers for both ends itself.
float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Backwards in time: a fall and three hops, each half as long as the one before.
float InBounce(float t) {
  constexpr float kFalls = 2.75f;
  const float time = (1 - t) * kFalls;
  // A parabola of height reach squared that touches 0 at peak - reach and peak + reach: hop(1.5,
  // 0.5) spans 1 to 2 and rises to 0.25.
  const auto hop = [time](float peak, float reach) { return reach * reach - (time - peak) * (time - peak); };
  if (time < 1) return hop(0, 1);
  if (time < 2) return hop(1.5f, 0.5f);
  return time < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

struct Family {
  std::string_view name;
  float (*in)(float t);
};

// In the order of the enumeration, where each has the three forms of kForms.
constexpr std::array<Family, 7> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Back", InBack},
    {"Elastic", InElastic},
    {"Bounce", InBounce},
}};
constexpr std::array<std::string_view, 3> kForms{"In", "Out", "InOut"};

}  // namespace

float ApplyEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutQuad is 5, so its index is 4: family 4 / 3 = 1, Quad, and form 4 % 3 = 1, Out.
  const std::size_t index = static_cast<std::size_t>(ease) - 1;
  const auto in = kFamilies[index / kForms.size()].in;
  switch (index % kForms.size()) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> EaseByName(std::string_view name) {
  if (name == "Linear") return Ease::Linear;
  int index = 1;
  for (const Family& family : kFamilies) {
    for (const std::string_view form : kForms) {
      // "InOutSine" also starts with "In", but the "OutSine" left over names no family, so the
      // search goes on to "InOut".
      if (name.starts_with(form) && name.substr(form.size()) == family.name) return static_cast<Ease>(index);
      ++index;
    }
  }
  return std::nullopt;
}

}  // namespace tavinore
