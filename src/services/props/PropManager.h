#pragma once

#include <vector>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"

namespace tavinore {

struct PropItem {
  int propid = 0;
  int propcnt = 0;
  JSON_FIELDS(propid, propcnt)
};

// The props that the player holds between games. Every change sends Update_Prop_Cnt and is saved at once.
class PropManager : public BaseInstance<PropManager> {
 public:
  static constexpr int kStarterRefreshes = 3;

  void InitPropList();
  // Empties the inventory, without an event.
  void ResetData();

  int GetPropCnt(int propid) const;
  void AddPropCnt(int propid, int propcnt);
  // False, and nothing changes, when there are too few.
  bool UseProp(int propid, int propcnt);

  bool IsCollectProp(int propid) const;

 private:
  void DealPropChange();
  void SaveProp() const;

  std::vector<PropItem> _propList;
};

}  // namespace tavinore
