#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace tavinore {

// One animation of a skeleton.
class Clip {
 public:
  const std::string& Name() const;
  Seconds Duration() const;
};

// A tree whose nodes are the bones, with named clips of eased keys (docs/views.md). Clips advance only while
// the skeleton is active.
class Skeleton : public Node {
 public:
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
};

}  // namespace tavinore
