#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Callback.h"
#include "platform/scene/Node.h"
#include "platform/skeleton/Clip.h"

namespace tavinore {

// What all copies of a skeleton share.
struct Rig {
  std::vector<Clip> clips;
  std::vector<Clip> skins;
  std::string firstClip;  // Starts by itself; may be empty.
  bool loopsFirstClip = false;
};

// A tree whose nodes are the bones, with named clips of eased keys (docs/views.md). Clips advance only while
// the skeleton is active.
class Skeleton : public Node {
 public:
  // The rig's tracks name their bones by position in `bones`.
  void SetRig(std::shared_ptr<const Rig> rig, std::vector<Ref<Node>> bones);

  // Shows the clip's first frame at once. A missing clip is a fault (see Log) and gives one of no length.
  const Clip& Play(std::string_view name);
  const Clip& Loop(std::string_view name);
  // Plays the first clip once and then loops the second.
  const Clip& PlayThenLoop(std::string_view first, std::string_view second);
  bool HasClip(std::string_view name) const;
  std::string_view CurrentClip() const;  // Empty when none was started.
  void SetSkin(std::string_view name);

  // Called at the end of a clip and of every loop. It replaces the earlier callback, and may itself play,
  // replace the callback or destroy the skeleton.
  void OnComplete(std::function<void(const Clip&)> callback);

  // Back to how it was loaded: the rest pose, no callback, and its own clip, if it has one, from the start.
  void Restart() override;
  void Update(float seconds) override;

 protected:
  std::unique_ptr<Node> CloneSelf() const override;
  void FinishClone(const Node& original) override;

 private:
  struct Playback {
    const Clip* clip = nullptr;
    const Clip* next = nullptr;  // The one to loop after it.
    float time = 0;
    float emittedUntil = -1;
    bool running = false;
  };

  const Clip& ClipOrFault(std::string_view name) const;
  const Clip& Start(const Clip& clip, const Clip* next);
  void Pose(const Clip* clip, float time);
  void PutBack(const Clip* clip);
  void EmitUntil(float time);

  std::shared_ptr<const Rig> _rig;
  std::vector<Ref<Node>> _bones;
  const Clip* _skin = nullptr;
  Playback _playback;
  Callback<const Clip&> _onComplete;
};

}  // namespace tavinore
