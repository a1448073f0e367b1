/*
 * Turns a path into a view, a text or a sound. Views all pass through LoadAsset, which prefers the
 * pool, while texts and clips are prepared first and then read.
 */
#include "framework/resources/ResManager.h"

#include "framework/resources/PoolManager.h"
#include "framework/ui/ViewExtensions.h"
#include "platform/assets/Assets.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Prefab.h"

namespace tavinore::inline Framework {

Ref<Node> ResManager::LoadAsset(std::string_view path) {
  PoolManager& pools = PoolManager::Instance();
  return pools.ExistCanUsePool(path) ? pools.PopObject(path) : Prefab::Instantiate(path);
}

Task<Ref<Node>> ResManager::LoadAssetAsync(std::string path) {
  // A pooled view needs no preparation. LoadAsset looks at the pool again after the wait, so a
  // view that was pushed meanwhile is still reused.
  if (!PoolManager::Instance().ExistCanUsePool(path)) co_await Assets::Prepare(path);
  co_return LoadAsset(path);
}

Ref<Node> ResManager::Spawn(std::string_view path, const Ref<Node>& parent) {
  Ref<Node> view = LoadAsset(path);
  TransformExtension::Reset(view, parent);
  return view;
}

Task<std::string> ResManager::LoadTextAsync(std::string path) {
  co_await Assets::Prepare(path);
  co_return Assets::ReadBytes(path);
}

Task<const AudioClip*> ResManager::LoadClipAsync(std::string path) {
  co_await Assets::Prepare(path);
  co_return &Audio::LoadClip(path);
}

}  // namespace tavinore::inline Framework
