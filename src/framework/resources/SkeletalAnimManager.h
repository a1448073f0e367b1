#pragma once

#include <functional>
#include <string>

#include "framework/BaseInstance.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/task/Task.h"

namespace tavinore::inline Framework {

// Spawns skeletal effects from their pools.
class SkeletalAnimManager : public BaseInstance<SkeletalAnimManager> {
 public:
  // Puts the view under the parent at a world position and gives its first skeleton, for the caller to play.
  // At the end of each clip or loop `endDelegate` runs and then, with `autoRemove`, the view returns to its
  // pool.
  Task<Ref<Skeleton>> CreateAnimation(std::string path, Ref<Node> parent, Vec2 pos, bool autoRemove = true,
                                      std::function<void(const Clip&)> endDelegate = {});
};

}  // namespace tavinore::inline Framework
