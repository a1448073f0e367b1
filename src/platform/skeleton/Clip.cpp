/*
 * Moves values between nodes and clip data: a property is read into generic numbers or a sprite,
 * written back from them, and sampled at a time between its keys. ReadProperty and WriteProperty
 * must pack the numbers in the same order, since a value read as a bone's rest is later written
 * back to it.
 */
#include "platform/skeleton/Clip.h"

#include <algorithm>

#include "platform/particles/Particles.h"
#include "platform/ui/Image.h"

namespace tavinore {

// The static casts in the two functions below rest on this answer. A new property that only some
// kinds of node have needs a case here, or the default would let it through for every node.
bool HasProperty(const Node& bone, BoneProperty property) {
  switch (property) {
    case BoneProperty::Color: return dynamic_cast<const Graphic*>(&bone) != nullptr;
    case BoneProperty::Fill:
    case BoneProperty::Sprite: return dynamic_cast<const Image*>(&bone) != nullptr;
    case BoneProperty::Emit: return dynamic_cast<const Particles*>(&bone) != nullptr;
    default: return true;
  }
}

BoneValue ReadProperty(const Node& bone, BoneProperty property) {
  const auto pair = [](Vec2 value) { return BoneValue{{value.x, value.y}}; };
  switch (property) {
    case BoneProperty::Move: return pair(bone.AnchoredPosition());
    case BoneProperty::Turn: return {{bone.LocalRotation()}};
    case BoneProperty::Scale: return pair(bone.LocalScale());
    case BoneProperty::Alpha: return {{bone.Alpha()}};
    case BoneProperty::Size: return pair(bone.SizeDelta());
    case BoneProperty::Color: {
      const Color color = static_cast<const Graphic&>(bone).GetColor();
      return {{color.r, color.g, color.b, color.a}};
    }
    case BoneProperty::Fill: return {{static_cast<const Image&>(bone).FillAmount()}};
    case BoneProperty::Sprite: return {.sprite = static_cast<const Image&>(bone).GetSprite()};
    case BoneProperty::Active: return {{bone.IsActive() ? 1.0f : 0.0f}};
    // Emit is an event and has no value, so its rest is the empty one and writing it does nothing.
    case BoneProperty::Emit: break;
  }
  return {};
}

void WriteProperty(Node& bone, BoneProperty property, const BoneValue& value) {
  const auto& [x, y, z, w] = value.numbers;
  switch (property) {
    case BoneProperty::Move: return bone.SetAnchoredPosition({x, y});
    case BoneProperty::Turn: return bone.SetLocalRotation(x);
    case BoneProperty::Scale: return bone.SetLocalScale({x, y});
    case BoneProperty::Alpha: return bone.SetAlpha(x);
    case BoneProperty::Size: return bone.SetSizeDelta({x, y});
    case BoneProperty::Color: return static_cast<Graphic&>(bone).SetColor({x, y, z, w});
    case BoneProperty::Fill: return static_cast<Image&>(bone).SetFillAmount(x);
    case BoneProperty::Sprite: return static_cast<Image&>(bone).SetSprite(value.sprite);
    case BoneProperty::Active: return bone.SetActive(x != 0);
    case BoneProperty::Emit: return;
  }
}

BoneValue Track::Sample(float time) const {
  // Finds the first key later than the time. Of several keys at one time the last therefore
  // counts, and the division below never has a zero divisor.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  // Before the first key its value holds already. An empty list would also end up here, with no
  // key to read.
  if (next == keys.begin()) return next->value;
  const Key& previous = *std::prev(next);
  BoneValue value = previous.value;
  // After the last key its value stays. A flag switches at its key and has no steps in between.
  if (next == keys.end() || property == BoneProperty::Active) return value;
  // The ease is that of the key being approached. Between 10 at 1 s and 20 at 3 s, a linear ease
  // at 1.5 s has a share of 0.25 and gives 12.5. A sprite is not blended and stays the earlier
  // key's.
  const float share = ApplyEase(next->ease, (time - previous.time) / (next->time - previous.time));
  for (std::size_t i = 0; i < value.numbers.size(); ++i) {
    value.numbers[i] += (next->value.numbers[i] - value.numbers[i]) * share;
  }
  return value;
}

}  // namespace tavinore
