/*
 * Loads a view through ResManager, places it, and hooks the end of its clips so that it can go
 * back to the pool under the same path.
 */
#include "framework/resources/SkeletalAnimManager.h"

#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/ViewExtensions.h"

namespace tavinore::inline Framework {

Task<Ref<Skeleton>> SkeletalAnimManager::CreateAnimation(std::string path, Ref<Node> parent, Vec2 pos,
                                                         bool autoRemove,
                                                         std::function<void(const Clip&)> endDelegate) {
  const Ref<Node> view = co_await ResManager::Instance().LoadAssetAsync(path);
  TransformExtension::Reset(view, parent);
  view->SetWorldPosition(pos);
  Ref<Skeleton> skeleton = view->FindFirst<Skeleton>();
  // The captures are copies, since the coroutine has finished by the time a clip ends. The
  // delegate runs before the view is hidden, and a repeated push changes nothing.
  skeleton->OnComplete([=](const Clip& clip) {
    if (endDelegate) endDelegate(clip);
    if (autoRemove) PoolManager::Instance().PushObject(path, view);
  });
  co_return skeleton;
}

}  // namespace tavinore::inline Framework
