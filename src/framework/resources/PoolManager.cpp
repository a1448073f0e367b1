/*
 * Keeps hidden nodes for reuse, stacked by name: views are pushed and popped at the back, and
 * trimming destroys from the front. InitSelf must come before the first push, which moves the view
 * under the node made there.
 */
#include "framework/resources/PoolManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Scene.h"

namespace tavinore::inline Framework {

void PoolManager::InitSelf() {
  _poolObj = Scene::Root()->AddChild("PoolObj");
}

void PoolManager::PushObject(std::string_view name, const Ref<Node>& obj) {
  ObjectPool& pool = _pools[std::string(name)];
  if (!obj || std::find(pool.begin(), pool.end(), obj) != pool.end()) return;
  obj->KillTweens();
  obj->SetActive(false);
  obj->SetParentKeepingLocal(_poolObj);
  pool.push_back(obj);
}

void PoolManager::PushSpare(std::string_view name, const Ref<Node>& obj) {
  constexpr std::size_t kMostSpares = 12;
  PushObject(name, obj);
  // Erasing first makes a spare that is pushed again the newest; a thirteenth spare then has the
  // oldest destroyed.
  std::erase(_spares, obj);
  _spares.push_back(obj);
  if (_spares.size() > kMostSpares) DestroyObject(_spares.front());
}

// Taken by value, because callers pass elements of the very vectors that are erased from here.
void PoolManager::DestroyObject(Ref<Node> obj) {
  std::erase(_spares, obj);
  for (auto& [path, pool] : _pools) std::erase(pool, obj);
  if (obj) obj->Destroy();
}

void PoolManager::Trim() {
  constexpr std::size_t kKept = 2;
  for (auto& [path, pool] : _pools) {
    while (pool.size() > kKept) DestroyObject(pool.front());
  }
}

bool PoolManager::ExistCanUsePool(std::string_view path) const {
  const auto pool = _pools.find(path);
  return pool != _pools.end() && !pool->second.empty();
}

Ref<Node> PoolManager::PopObject(std::string_view name) {
  if (!ExistCanUsePool(name)) throw std::logic_error("nothing is pooled under " + std::string(name));
  ObjectPool& pool = _pools.find(name)->second;
  Ref<Node> obj = std::move(pool.back());
  pool.pop_back();
  // A view in use must leave the spares, or a later PushSpare could destroy it.
  std::erase(_spares, obj);
  obj->Walk([](Node& node) { node.Restart(); });
  return obj;
}

}  // namespace tavinore::inline Framework
