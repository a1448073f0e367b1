/*
 * Plays clips by writing sampled values straight onto the bones. When the clip changes, the old
 * one's bones go back to rest, the skin is laid on again and the new clip is posed over it, in
 * that order. Update advances the time, deals with ends and loops, and fires the emitters whose
 * keys were passed. The skin and the clips are plain pointers, mostly into the shared rig, so they
 * must be cleared before it is replaced.
 */
#include "platform/skeleton/Skeleton.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/particles/Particles.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

// Keeps rounding from making a whole number of frames one more.
constexpr float kRoundingSlack = 1e-4f;

const Clip* Named(const std::vector<Clip>& clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, &Clip::Name);
  return found == clips.end() ? nullptr : &*found;
}

// The node that lies below `copy` where `node` lies below `original`.
Ref<Node> Counterpart(const Ref<Node>& node, const Node& original, Node& copy) {
  // Climbs to the original, then comes down the copy by the same sibling indexes. A node from
  // outside the original runs out of parents and gives null.
  if (!node) return nullptr;
  if (node.Get() == &original) return &copy;
  const Ref<Node> parent = Counterpart(node->Parent(), original, copy);
  return parent ? parent->Child(node->SiblingIndex()) : nullptr;
}

}  // namespace

void Skeleton::SetRig(std::shared_ptr<const Rig> rig, std::vector<Ref<Node>> bones) {
  // Cleared before the new bones arrive, or Restart would put back the old clip's tracks on them
  // by the wrong indexes.
  _skin = nullptr;
  _playback = {};
  _rig = std::move(rig);
  _bones = std::move(bones);
  Restart();
}

const Clip& Skeleton::Play(std::string_view name) {
  return Start(ClipOrFault(name), nullptr);
}

const Clip& Skeleton::Loop(std::string_view name) {
  const Clip& clip = ClipOrFault(name);
  return Start(clip, &clip);
}

const Clip& Skeleton::PlayThenLoop(std::string_view first, std::string_view second) {
  return Start(ClipOrFault(first), &ClipOrFault(second));
}

bool Skeleton::HasClip(std::string_view name) const {
  return _rig && Named(_rig->clips, name);
}

std::string_view Skeleton::CurrentClip() const {
  return _playback.clip ? _playback.clip->Name() : std::string_view();
}

void Skeleton::SetSkin(std::string_view name) {
  const Clip* skin = _rig ? Named(_rig->skins, name) : nullptr;
  if (!skin) return Log::Fault(fmt::format("\"{}\" has no skin \"{}\"", Path(), name));
  PutBack(_skin);
  _skin = skin;
  Pose(_skin, 0);
  // The old and new skin may both touch bones that the clip animates, so its present pose is
  // written last.
  Pose(_playback.clip, _playback.time);
}

void Skeleton::OnComplete(std::function<void(const Clip&)> callback) {
  _onComplete.Set(std::move(callback));
}

void Skeleton::Restart() {
  PutBack(_playback.clip);
  PutBack(_skin);
  _playback = {};
  _skin = nullptr;
  _onComplete.Set(nullptr);
  if (!_rig || _rig->firstClip.empty()) return;
  const Clip& first = ClipOrFault(_rig->firstClip);
  Start(first, _rig->loopsFirstClip ? &first : nullptr);
}

void Skeleton::Update(float seconds) {
  if (!_playback.running) return;
  _playback.time += seconds;
  // A long frame may cover several passes. A clip that the callback starts has time 0, and ends this loop.
  while (_playback.running && _playback.time + kRoundingSlack >= _playback.clip->Duration().count()) {
    const Clip& finished = *_playback.clip;
    const float length = finished.Duration().count();
    // The time left over goes to the next pass. A loop of 1 s at time 2.3 leaves 1.3 and then 0.3,
    // with two calls of the callback. The slack can end a clip slightly early, hence the lower
    // bound of 0.
    const float beyond = std::max(_playback.time - length, 0.0f);
    // Must come before Start, which resets emittedUntil and would lose the keys since the last
    // frame.
    EmitUntil(length + kRoundingSlack);
    // A clip of practically no length does not loop to itself, since that would keep this loop
    // going forever.
    if (_playback.next && (_playback.next != &finished || length > kRoundingSlack)) {
      Start(*_playback.next, _playback.next);
      // Set before the callback, so that a clip started there keeps its own time of 0.
      _playback.time = beyond;
    } else {
      // The clip stays set and holds its last frame, so CurrentClip still names it.
      _playback.time = length;
      _playback.running = false;
      Pose(&finished, length);
    }
    _onComplete.Call("clip completion", finished);
    if (IsDestroyed()) return;
    if (_playback.time == 0) break;
  }
  if (!_playback.running) return;
  Pose(_playback.clip, _playback.time);
  EmitUntil(_playback.time);
}

std::unique_ptr<Node> Skeleton::CloneSelf() const {
  return std::make_unique<Skeleton>(*this);
}

void Skeleton::FinishClone(const Node& original) {
  // The copied references still lead to the original's bones. The copy's children must be in place
  // by now; a bone without a counterpart becomes null and is skipped when posing.
  for (Ref<Node>& bone : _bones) bone = Counterpart(bone, original, *this);
}

const Clip& Skeleton::ClipOrFault(std::string_view name) const {
  if (const Clip* clip = _rig ? Named(_rig->clips, name) : nullptr) return *clip;
  Log::Fault(fmt::format("\"{}\" has no clip \"{}\"", Path(), name));
  // Static, because the playback keeps a pointer to it. It has no tracks, so only the rest pose
  // and the skin show.
  static const Clip kNone;
  return kNone;
}

const Clip& Skeleton::Start(const Clip& clip, const Clip* next) {
  // The same clip started again overwrites all of its own tracks, so it needs no way back through
  // the rest.
  if (_playback.clip != &clip) {
    PutBack(_playback.clip);
    Pose(_skin, 0);
  }
  // Emitters start with the next update, so that a pool's restart of them cannot undo a key at time 0.
  _playback = {.clip = &clip, .next = next, .running = true};
  Pose(&clip, 0);
  for (const Track& track : clip.Tracks()) {
    Node* bone = _bones[track.bone].Get();
    if (track.property != BoneProperty::Scale || !bone) continue;
    for (const Ref<Text>& text : bone->FindAll<Text>()) text->ComeInMoving();
  }
  return clip;
}

void Skeleton::Pose(const Clip* clip, float time) {
  if (!clip) return;
  for (const Track& track : clip->Tracks()) {
    if (Node* bone = _bones[track.bone].Get()) WriteProperty(*bone, track.property, track.Sample(time));
  }
}

void Skeleton::PutBack(const Clip* clip) {
  if (!clip) return;
  for (const Track& track : clip->Tracks()) {
    if (Node* bone = _bones[track.bone].Get()) WriteProperty(*bone, track.property, track.rest);
  }
}

void Skeleton::EmitUntil(float time) {
  for (const Track& track : _playback.clip->Tracks()) {
    if (track.property != BoneProperty::Emit) continue;
    for (const Track::Key& key : track.keys) {
      // Takes the keys after the last mark up to and including this time, so none fires twice in a
      // pass. Going from 0.2 to 0.5 skips a key at 0.2 and fires one at 0.5. The mark starts at -1
      // to let in a key at 0.
      if (key.time <= _playback.emittedUntil || key.time > time) continue;
      if (const auto emitter = _bones[track.bone].As<Particles>()) emitter->Emit();
    }
  }
  _playback.emittedUntil = time;
}

}  // namespace tavinore
