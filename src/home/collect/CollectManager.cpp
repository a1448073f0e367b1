/*
 * Holds the earned trophies in memory and mirrors them in one saved record. InitInfo fills the
 * list from that record, so it has to run before a query can find earlier trophies. AddCollect and
 * ResetData change the list and end in DealCollectChange, which announces the change and then
 * saves it. A stored item has only an id and a time, so questions about groups and levels go
 * through the configuration table.
 */
#include "home/collect/CollectManager.h"

#include "app/GameEvents.h"
#include "app/config/ConfigFile.h"
#include "app/config/ConfigManager.h"
#include "app/config/MusicConfig.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/TimeUtils.h"
#include "framework/audio/AudioManager.h"

namespace tavinore {
namespace {

using gameconf::CollectConfDefine;

// Only the times are checked; an id unknown to the table is left for GetGroupExistCollectId to
// skip.
void Check(const std::vector<CollectItem>& items) {
  for (const CollectItem& item : items) RequireInRange(item.time, 0, TimeUtils::kLatestStamp, "time");
}

}  // namespace

std::string CollectSpritePath(const CollectConfDefine& row) {
  return "Assets/AssetPackage/Game/Collect/Image/" + row.icon;
}

void CollectManager::InitInfo() {
  _collectList = SavedRecord::Load<std::vector<CollectItem>>(KeyConfig::CollectList_Key, Check)
                     .value_or(std::vector<CollectItem>{});
  EventManager::Instance().DispatchEvent(Events::Update_Collect_Process);
}

void CollectManager::ResetData() {
  _collectList.clear();
  DealCollectChange();
}

void CollectManager::AddCollect(int collectId, std::int64_t time) {
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_CollectGet);
  const CollectConfDefine* row = ConfigManager::Instance().GetCollectConfigById(collectId);
  Require(row, "there is no collection item " + std::to_string(collectId));
  const CollectItem earned{collectId, time};
  if (const CollectConfDefine* owned = GetGroupExistCollectId(row->group)) {
    // With level 2 owned, adding level 1 stops here, with nothing announced or saved. An equal
    // level goes on and renews the time.
    if (row->groupLv < owned->groupLv) return;
    // The upgrade overwrites the item where it stands, which keeps the order of first earning. The
    // old level's id is gone afterwards, so a lookup by it returns null.
    for (CollectItem& item : _collectList) {
      if (item.collectId == owned->collectId) item = earned;
    }
  } else {
    _collectList.push_back(earned);
  }
  DealCollectChange();
}

const CollectItem* CollectManager::GetCollectInfoById(int collectId) const {
  return ConfigFile::FindRow(_collectList, &CollectItem::collectId, collectId);
}

const CollectConfDefine* CollectManager::GetGroupExistCollectId(int groupId) const {
  for (const CollectItem& item : _collectList) {
    // An item that has left the table stays in the record, unseen: it must not cost the other trophies.
    const CollectConfDefine* row = ConfigManager::Instance().GetCollectConfigById(item.collectId);
    if (row && row->group == groupId) return row;
  }
  return nullptr;
}

void CollectManager::DealCollectChange() {
  // The list has already changed here, so a listener that asks the manager gets the new state.
  EventManager::Instance().DispatchEvent(Events::Update_Collect_Process);
  SaveCollect();
}

void CollectManager::SaveCollect() const {
  SavedRecord::Save(KeyConfig::CollectList_Key, _collectList, "SaveCollect:");
}

}  // namespace tavinore
