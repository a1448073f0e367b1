#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Clock.h"
#include "platform/tween/Ease.h"

namespace tavinore {

class Node;

enum class BoneProperty { Move, Turn, Scale, Alpha, Size, Color, Fill, Sprite, Active, Emit };

// A property uses as many of the numbers as it needs, or the sprite.
struct BoneValue {
  std::array<float, 4> numbers{};
  const Sprite* sprite = nullptr;
};

// Whether the node is of a kind that has the property; only then may it be read or written.
bool HasProperty(const Node& bone, BoneProperty property);
BoneValue ReadProperty(const Node& bone, BoneProperty property);
void WriteProperty(Node& bone, BoneProperty property, const BoneValue& value);

// The keys of one property of one bone. They hold final values: the bone's own place and scale are in them.
struct Track {
  struct Key {
    float time = 0;
    BoneValue value;
    Ease ease = Ease::Linear;
  };

  std::size_t bone = 0;
  BoneProperty property = BoneProperty::Move;
  BoneValue rest;
  std::vector<Key> keys;  // By time; never empty.

  BoneValue Sample(float time) const;
};

// One animation of a skeleton. A skin is a clip of no length.
class Clip {
 public:
  Clip() = default;
  Clip(std::string name, Seconds duration, std::vector<Track> tracks)
      : _name(std::move(name)), _duration(duration), _tracks(std::move(tracks)) {}

  const std::string& Name() const { return _name; }
  Seconds Duration() const { return _duration; }
  const std::vector<Track>& Tracks() const { return _tracks; }  // A later one overrides an earlier.

 private:
  std::string _name;
  Seconds _duration{};
  std::vector<Track> _tracks;
};

}  // namespace tavinore
