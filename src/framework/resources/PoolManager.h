#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseInstance.h"
#include "platform/scene/Node.h"

namespace tavinore::inline Framework {

// Views that are no longer shown, by the path they were loaded from, waiting to be used again.
class PoolManager : public BaseInstance<PoolManager> {
 public:
  void InitSelf();

  // Hides the view and ends the tweens of its root. One that is already pooled or destroyed is left alone.
  void PushObject(std::string_view name, const Ref<Node>& obj);
  // The same, for views that come in so many kinds that their pools would go on growing for hours. Only the
  // latest few of these are kept.
  void PushSpare(std::string_view name, const Ref<Node>& obj);
  // Takes the view out of its pool, and destroys it.
  void DestroyObject(Ref<Node> obj);
  // Leaves each pool a couple of views, so that the busiest moment so far does not stay in memory for good.
  void Trim();
  bool ExistCanUsePool(std::string_view path) const;
  // The newest view of a pool that holds one. It is still inactive, and its skeletons and particles start
  // afresh.
  Ref<Node> PopObject(std::string_view name);

  const Ref<Node>& PoolObj() const { return _poolObj; }

 private:
  using ObjectPool = std::vector<Ref<Node>>;

  std::map<std::string, ObjectPool, std::less<>> _pools;
  std::vector<Ref<Node>> _spares;  // Oldest first.
  Ref<Node> _poolObj;
};

}  // namespace tavinore::inline Framework
