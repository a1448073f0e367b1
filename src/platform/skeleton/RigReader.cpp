/*
 * Parses a skeleton's element into a rig and hands it over with the bones that its tracks use.
 * Each attribute of a track element is read once for every matching bone: the bone's present value
 * becomes the rest, and the keys are worked out against it, so that playback can write them as
 * they are. One reader serves all clips and skins, because their tracks index a single list of
 * bones, which is taken out last.
 */
#include "platform/skeleton/RigReader.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/scene/ViewElement.h"
#include "platform/skeleton/Skeleton.h"

namespace tavinore {
namespace {

// Tracks are added in this order, whatever the order of the attributes in the element.
constexpr std::array<std::pair<std::string_view, BoneProperty>, 10> kProperties{{
    {"move", BoneProperty::Move},
    {"turn", BoneProperty::Turn},
    {"scale", BoneProperty::Scale},
    {"alpha", BoneProperty::Alpha},
    {"size", BoneProperty::Size},
    {"color", BoneProperty::Color},
    {"fill", BoneProperty::Fill},
    {"sprite", BoneProperty::Sprite},
    {"active", BoneProperty::Active},
    {"emit", BoneProperty::Emit},
}};

// Move and Turn are added to the rest and Scale multiplies it; the other values stand for
// themselves. With a rest position of (100, 50), a move of (10, 0) is stored as (110, 50), and
// with a rest scale of 2, a scale of 1.5 is stored as 3. The track's rest must therefore be set
// before its keys are read.
BoneValue ReadValue(const ViewValue& text, const Track& track) {
  const auto pair = [](Vec2 value) { return BoneValue{{value.x, value.y}}; };
  const Vec2 rest{track.rest.numbers[0], track.rest.numbers[1]};
  switch (track.property) {
    case BoneProperty::Move: return pair(rest + text.AsPair());
    case BoneProperty::Turn: return {{rest.x + text.AsNumber()}};
    case BoneProperty::Scale: return pair(rest * text.AsPair());
    case BoneProperty::Size: return pair(text.AsPair());
    case BoneProperty::Color: {
      const Color color = text.AsColor();
      return {{color.r, color.g, color.b, color.a}};
    }
    // Only the address is kept, so the sprite must stay loaded for as long as the rig is in use.
    case BoneProperty::Sprite: return {.sprite = &Assets::LoadSprite(text.AsText())};
    case BoneProperty::Active: return {{text.AsFlag() ? 1.0f : 0.0f}};
    default: return {{text.AsNumber()}};
  }
}

// "TIME: VALUE [EASE]". A skin's one key may leave out its time.
Track::Key ReadKey(const ViewValue& text, const Track& track) {
  const auto parts = text.Split(":");
  if (parts.empty() || parts.size() > 2) text.Reject("a key");
  std::string_view value = parts.back().AsText();
  const std::string_view lastWord = parts.back().Split().back().AsText();
  // A last word that names no ease is left in the value, for the value's own parser to judge.
  const auto ease = EaseByName(lastWord);
  // Cuts by length alone, which relies on the last word standing at the very end of the value.
  if (ease) value.remove_suffix(lastWord.size());
  return {parts.size() == 2 ? parts.front().AsNumber() : 0, ReadValue(ViewValue(value), track),
          ease.value_or(Ease::Linear)};
}

void ReadKeys(const ViewValue& text, float delay, Track& track) {
  if (track.property == BoneProperty::Emit) {
    // These keys are bare times, so blanks and line breaks separate them as well as semicolons.
    for (const ViewValue& time : text.Split("; \t\r\n")) track.keys.push_back({time.AsNumber()});
  } else {
    for (const ViewValue& key : text.Split(";")) track.keys.push_back(ReadKey(key, track));
  }
  if (track.keys.empty()) text.Reject("a list of keys");
  for (Track::Key& key : track.keys) key.time += delay;
  // Sample searches the keys by halving and needs them sorted. Equal times pass, and make the
  // value jump.
  if (!std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) text.Reject("in order of time");
}

// Turns the names in tracks into places in the list of the bones that are animated at all.
class RigReader {
 public:
  // The first node found is taken to be the skeleton itself and is dropped, so that no track can
  // name it.
  explicit RigReader(Skeleton& skeleton) : _nodes(skeleton.FindAll<Node>()) { _nodes.erase(_nodes.begin()); }

  // Leaves the list empty, so a clip read afterwards would number its bones from 0 again.
  std::vector<Ref<Node>> TakeBones() { return std::move(_bones); }

  Clip ReadClip(const ViewElement& element, const std::vector<Clip>& earlier) {
    std::vector<Track> tracks;
    float length = 0;
    if (const auto name = element.Get("base")) {
      // Only the clips read so far are searched, so a clip cannot be based on itself, nor two on
      // each other.
      const auto base = std::ranges::find(earlier, name->AsText(), &Clip::Name);
      if (base == earlier.end()) name->Reject("an earlier clip");
      tracks = base->Tracks();
      length = base->Duration().count();
    }
    for (const ViewElement& track : element.children) ReadTracks(track, tracks);
    // A clip with a base keeps the base's length by default, even when its own keys run longer.
    // Without one, the latest key decides: tracks that end at 0.5 and 1.2 give 1.2.
    if (!element.Get("base")) {
      for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
    }
    return {element.String("name"), Seconds(element.Number("length", length)), std::move(tracks)};
  }

 private:
  void ReadTracks(const ViewElement& element, std::vector<Track>& tracks) {
    const std::string pattern = element.String("node");
    const auto bones = Matching(pattern);
    for (const auto& [attribute, property] : kProperties) {
      const auto keys = element.Get(attribute);
      if (!keys) continue;
      const std::size_t before = tracks.size();
      float delay = 0;
      for (const Ref<Node>& bone : bones) {
        if (HasProperty(*bone, property)) {
          // The bone must still be at rest here, because what is read becomes the value that
          // PutBack restores.
          tracks.push_back({IndexOf(bone), property, ReadProperty(*bone, property)});
          ReadKeys(*keys, delay, tracks.back());
        }
        // A bone without the property is passed over but still takes its turn. With a stagger of
        // 0.1 and three bones of which the second lacks it, the third starts at 0.2.
        delay += element.Number("stagger", 0);
      }
      // Also catches a pattern that matches no bone at all.
      if (tracks.size() == before)
        ViewValue(pattern).Reject(fmt::format("a bone that takes \"{}\"", attribute));
    }
  }

  std::vector<Ref<Node>> Matching(std::string_view pattern) const {
    std::vector<Ref<Node>> found;
    for (const Ref<Node>& node : _nodes) {
      // An exact name wins over matches already gathered with the star, and of several bones with
      // that name the first is taken.
      if (node->Name() == pattern) return {node};
      if (pattern.ends_with('*') && node->Name().starts_with(pattern.substr(0, pattern.size() - 1))) {
        found.push_back(node);
      }
    }
    return found;
  }

  std::size_t IndexOf(const Ref<Node>& bone) {
    const std::size_t index = std::ranges::find(_bones, bone) - _bones.begin();
    // A bone joins the list at its first use, and its index is the size the list had before.
    if (index == _bones.size()) _bones.push_back(bone);
    return index;
  }

  std::vector<Ref<Node>> _nodes;
  std::vector<Ref<Node>> _bones;
};

}  // namespace

void ReadRig(const ViewElement& element, Skeleton& skeleton) {
  RigReader reader(skeleton);
  Rig rig{.firstClip = element.String("play"), .loopsFirstClip = element.Flag("loop", false)};
  for (const ViewElement& child : element.children) {
    if (child.kind == "clip") rig.clips.push_back(reader.ReadClip(child, rig.clips));
    if (child.kind == "skin") rig.skins.push_back(reader.ReadClip(child, rig.skins));
  }
  skeleton.SetRig(std::make_shared<const Rig>(std::move(rig)), reader.TakeBones());
}

}  // namespace tavinore
