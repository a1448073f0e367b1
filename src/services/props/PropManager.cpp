/*
 * Keeps the player's props as a list of id and count rows, loaded once by InitPropList and then
 * changed in memory. Adding and using both end in DealPropChange, which sends the event before it
 * saves, so listeners already read the new count. Lookups are linear searches by id.
 */
#include "services/props/PropManager.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/Require.h"
#include "platform/core/Math.h"

namespace tavinore {

namespace {

void Check(const std::vector<PropItem>& props) {
  for (const PropItem& prop : props) RequireAtLeast(prop.propcnt, 0, "propcnt");
}

}  // namespace

void PropManager::InitPropList() {
  // The starter refreshes are given only when Load yields no list; a loaded list is taken as it
  // is.
  _propList = SavedRecord::Load<std::vector<PropItem>>(KeyConfig::PropList_Key, Check)
                  .value_or(std::vector<PropItem>{{PropId::RefreshPropId, kStarterRefreshes}});
  EventManager::Instance().DispatchEvent(Events::Update_Prop_Cnt);
}

void PropManager::ResetData() {
  _propList.clear();
  SaveProp();
}

int PropManager::GetPropCnt(int propid) const {
  // A prop without a row counts as zero, so callers need not know whether it was ever owned.
  const auto row = std::ranges::find(_propList, propid, &PropItem::propid);
  return row == _propList.end() ? 0 : row->propcnt;
}

void PropManager::AddPropCnt(int propid, int propcnt) {
  const auto row = std::ranges::find(_propList, propid, &PropItem::propid);
  if (row == _propList.end()) {
    _propList.push_back({propid, propcnt});
  } else {
    // Saturating, so a huge count stops at the limit of int instead of wrapping to a negative one,
    // which Check would refuse at the next load.
    row->propcnt = SaturatingAdd(row->propcnt, propcnt);
  }
  DealPropChange();
}

bool PropManager::UseProp(int propid, int propcnt) {
  const auto row = std::ranges::find(_propList, propid, &PropItem::propid);
  if (row == _propList.end() || row->propcnt < propcnt) return false;
  row->propcnt -= propcnt;
  DealPropChange();
  // Comes last, so the game acts on a prop that is already deducted and saved.
  GameManager::Instance().UseProp(propid, propcnt);
  return true;
}

bool PropManager::IsCollectProp(int propid) const {
  return ConfigManager::Instance().GetCollectConfigById(propid) != nullptr;
}

void PropManager::DealPropChange() {
  EventManager::Instance().DispatchEvent(Events::Update_Prop_Cnt);
  SaveProp();
}

void PropManager::SaveProp() const {
  SavedRecord::Save(KeyConfig::PropList_Key, _propList, "SaveProp:");
}

}  // namespace tavinore
