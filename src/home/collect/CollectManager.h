#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/BaseInstance.h"
#include "platform/json/Json.h"

namespace tavinore {

namespace gameconf {
struct CollectConfDefine;
}

struct CollectItem {
  int collectId = 0;
  std::int64_t time = 0;  // When it was earned or last upgraded.
  JSON_FIELDS(collectId, time)
};

std::string CollectSpritePath(const gameconf::CollectConfDefine& row);

// The trophies that the player has earned and keeps for good. The items of one group are the levels of one
// trophy, of which only the highest is kept.
class CollectManager : public BaseInstance<CollectManager> {
 public:
  void InitInfo();
  void ResetData();

  // Throws for an id that the collection table does not have.
  void AddCollect(int collectId, std::int64_t time);

  bool ExistCollect() const { return !_collectList.empty(); }
  bool ExistCollectById(int collectId) const { return GetCollectInfoById(collectId) != nullptr; }
  const CollectItem* GetCollectInfoById(int collectId) const;
  // The row of the group's owned item, or null.
  const gameconf::CollectConfDefine* GetGroupExistCollectId(int groupId) const;

 private:
  void DealCollectChange();
  void SaveCollect() const;

  std::vector<CollectItem> _collectList;  // In the order in which they were first earned.
};

}  // namespace tavinore
