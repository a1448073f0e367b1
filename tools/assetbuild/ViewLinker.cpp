/*
 * Checks a flattened view and rewrites it in place for the game. Link walks the nodes; inside a
 * skeleton it hands clips and skins to LinkAnimation, which goes on to LinkTrack and LinkKeys.
 * Faults are thrown as BuildErrors and caught by the nearest KeepSound, which drops the attribute,
 * track or node it was working on, so where a check throws decides how much is lost. A fault in
 * the root node itself is thrown to the caller of Link.
 */
#include "assetbuild/ViewLinker.h"

#include "assetbuild/Asset.h"
#include "assetbuild/Strings.h"
#include "assetbuild/ViewSchema.h"
#include "platform/tween/Ease.h"

namespace tavinore::assetbuild {
namespace {

bool IsAnimation(const Element& element) {
  return element.name == "clip" || element.name == "skin";
}

[[noreturn]] void RejectElement(const Element& element) {
  // An element without a name stands for text between the tags.
  if (element.name.empty()) throw BuildError(element.where, "stray text \"{}\"", Trim(element.text));
  throw BuildError(element.where, "<{}> is unknown or out of place", element.name);
}

void CheckValue(const Element::Attribute& attribute, std::string_view value, const ValueType& type) {
  if (type.accepts(value)) return;
  throw BuildError(attribute.where, "'{}' takes {}, not \"{}\"", attribute.name, type.description, value);
}

void CollectBones(const Element& parent, std::string_view pattern, std::vector<const Element*>& bones) {
  for (const Element& child : parent.children) {
    if (!IsNodeKind(child.name)) continue;
    const std::string name = child.Get("name");
    // "arm*" matches "arm" and "arm_left", and "*" alone matches each node; without the star the
    // whole name must match.
    if (pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern) {
      bones.push_back(&child);
    }
    CollectBones(child, pattern, bones);
  }
}

const ValueType& KeyTypeOf(const Element::Attribute& property, const std::vector<const Element*>& bones) {
  // A pattern can match bones of different kinds. The first one that can animate the property
  // decides its type, and the others need not have it. `bones` must not be empty, as the error
  // names the first.
  for (const Element* bone : bones) {
    if (const ValueType* type = KeyType(bone->name, property.name)) return *type;
  }
  throw BuildError(property.where, "a <{}> has no '{}' to animate", bones.front()->name, property.name);
}

}  // namespace

template <typename Item>
void ViewLinker::KeepSound(std::vector<Item>& items, const auto& link) {
  for (auto item = items.begin(); item != items.end();) {
    // erase returns the item that moved into the gap, so the iterator advances only past items
    // that are kept.
    item = _problems.Attempt([&] { link(*item); }) ? item + 1 : items.erase(item);
  }
}

void ViewLinker::Link(Element& node) {
  if (!IsNodeKind(node.name)) RejectElement(node);
  LinkAttributes(node);
  std::set<std::string> clips;
  KeepSound(node.children, [&](Element& child) {
    if (node.name == "skeleton" && IsAnimation(child)) {
      LinkAnimation(child, node, clips);
    } else {
      Link(child);
    }
  });
  // Comes after the children because linking them fills `clips`. Taking the attribute out is the
  // last step, since `play` points to it.
  if (const auto* play = node.Find("play"); play && !clips.contains(play->value)) {
    _problems.Add(BuildError(play->where, "no clip '{}' to play", play->value));
    node.Take("play");
  }
}

void ViewLinker::LinkAttributes(Element& element) {
  // Goes first, so that an empty value is neither checked against its type nor looked up as a
  // sprite.
  std::erase_if(element.attributes, [](const auto& attribute) { return attribute.value.empty(); });
  KeepSound(element.attributes, [&](Element::Attribute& attribute) {
    const ValueType* type = AttributeType(element.name, attribute.name);
    if (!type) throw BuildError(attribute.where, "<{}> has no attribute '{}'", element.name, attribute.name);
    CheckValue(attribute, attribute.value, *type);
    // Replaced after the type check, which therefore sees the value as written.
    if (attribute.name == "src") attribute.value = SpritePath(attribute.value, attribute.where);
  });
}

void ViewLinker::LinkAnimation(Element& animation, const Element& skeleton, std::set<std::string>& clips) {
  LinkAttributes(animation);
  const std::string name = animation.Require("name");
  if (animation.name == "clip") {
    if (!animation.Find("base")) {
      // A clip without a base must state its length; one with a base may leave it out. The base
      // has to stand above, as `clips` holds only the names met so far.
      animation.Require("length");
    } else if (!clips.contains(animation.Get("base"))) {
      throw BuildError(animation.where, "no clip '{}' above this one", animation.Get("base"));
    }
    // Nothing after this throws out of the method, so a name enters `clips` only if its clip is
    // kept.
    if (!clips.insert(name).second) throw BuildError(animation.where, "the clip '{}' is given twice", name);
  }
  KeepSound(animation.children,
            [&](Element& track) { LinkTrack(track, skeleton, animation.name == "skin"); });
}

void ViewLinker::LinkTrack(Element& track, const Element& skeleton, bool inSkin) {
  if (track.name != "track") RejectElement(track);
  LinkAttributes(track);
  std::vector<const Element*> bones;
  CollectBones(skeleton, track.Require("node"), bones);
  if (bones.empty()) throw BuildError(track.where, "the skeleton has no node '{}'", track.Get("node"));
  KeepSound(track.attributes, [&](Element::Attribute& property) {
    // These two belong to the track itself; its other attributes are animated properties with
    // keys. Bad keys cost the track that one property, while a missing node costs the whole track.
    if (!HasWord("node stagger", property.name)) LinkKeys(property, bones, inSkin);
  });
}

// Rewrites the keys in their one regular form: "TIME: VALUE EASE; ...", or "TIME; ..." for `emit`.
void ViewLinker::LinkKeys(Element::Attribute& property, const std::vector<const Element*>& bones,
                          bool inSkin) const {
  const ValueType& type = KeyTypeOf(property, bones);
  const bool onlyTimes = property.name == "emit";
  // The separators are single characters, so times for `emit` may be parted by blanks as well as
  // semicolons.
  std::vector<std::string> keys = Split(property.value, onlyTimes ? "; " : ";");
  if (inSkin && (keys.size() != 1 || !HasWord("sprite color", property.name))) {
    throw BuildError(property.where, "a skin takes a single 'sprite' or 'color' key");
  }

  // Starting at 0 refuses negative times. Equal times pass, as only a step back is an error.
  double previous = 0;
  for (std::string& key : keys) {
    auto parts = Split(key, ":");
    // A skin has no timeline, so its key may be just a value, which then gets the time 0.
    if (inSkin && parts.size() == 1) parts.insert(parts.begin(), "0");
    const auto time = parts.size() == (onlyTimes ? 1 : 2) ? ParseNumber(parts[0]) : std::nullopt;
    if (!time) throw BuildError(property.where, "\"{}\" is not a key of '{}'", key, property.name);
    if (*time < previous) throw BuildError(property.where, "the key \"{}\" is out of order", key);
    previous = *time;
    if (onlyTimes) continue;

    auto words = Split(parts[1]);
    std::string ease;
    // The last word is an ease only if another word precedes it and it is not a number. So "3 4"
    // is all value, and a lone sprite name is not mistaken for an ease.
    if (words.size() > 1 && !ParseNumber(words.back())) {
      if (!EaseByName(words.back())) throw BuildError(property.where, "unknown ease '{}'", words.back());
      ease = " " + words.back();
      words.pop_back();
    }
    std::string value = fmt::format("{}", fmt::join(words, " "));
    CheckValue(property, value, type);
    if (property.name == "sprite") value = SpritePath(value, property.where);
    key = fmt::format("{}: {}{}", parts[0], value, ease);
  }
  // For example, "0:1;0.5: 3  4" becomes "0: 1; 0.5: 3 4".
  property.value = fmt::format("{}", fmt::join(keys, "; "));
}

std::string ViewLinker::SpritePath(const std::string& src, const std::string& where) const {
  // `_sprites` is searched by the normalized path below the asset folder, so different spellings
  // of a `src` find the same sprite.
  const fs::path path = Templates::PathOf(src);
  if (!_sprites.contains(path)) throw BuildError(where, "missing sprite '{}'", src);
  return FullPath(path);
}

}  // namespace tavinore::assetbuild
