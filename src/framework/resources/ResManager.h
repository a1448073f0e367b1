#pragma once

#include <string>
#include <string_view>

#include "framework/BaseInstance.h"
#include "platform/scene/Node.h"
#include "platform/task/Task.h"

namespace tavinore {
class AudioClip;
}

namespace tavinore::inline Framework {

// Loads assets by their path in the package. A view comes from its pool when one is there, and is a new copy
// otherwise. An asynchronous load waits only the first time that its path is asked for.
class ResManager : public BaseInstance<ResManager> {
 public:
  // The caller gives the view its parent and activates it.
  Ref<Node> LoadAsset(std::string_view path);
  Task<Ref<Node>> LoadAssetAsync(std::string path);
  // LoadAsset, then reset under the parent.
  Ref<Node> Spawn(std::string_view path, const Ref<Node>& parent);

  Task<std::string> LoadTextAsync(std::string path);
  Task<const AudioClip*> LoadClipAsync(std::string path);
};

}  // namespace tavinore::inline Framework
