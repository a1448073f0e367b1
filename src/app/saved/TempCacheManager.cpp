#include "app/saved/TempCacheManager.h"

#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "platform/core/Math.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"

namespace tavinore {

int TempCacheManager::GetFirstStartDrovi() {
  if (!isFirstStartTreeDrovi)
    isFirstStartTreeDrovi = SavedRecord::LoadInt(KeyConfig::First_StartTreeGame_Key, 0, 0, 1);
  return *isFirstStartTreeDrovi;
}

void TempCacheManager::SetFirstStartDrovi() {
  isFirstStartTreeDrovi = 1;
  Prefs::SetInt(KeyConfig::First_StartTreeGame_Key, 1);
  Prefs::Save();
}

OfflineLog TempCacheManager::LoadLog() {
  const auto check = [](const OfflineLog& log) {
    Require(log.offline >= 0 && log.line >= 0, "negative count");
  };
  return SavedRecord::Load<OfflineLog>(KeyConfig::OfflineLog_Key, check).value_or(OfflineLog{});
}

void TempCacheManager::AddOfflineLog() {
  OfflineLog log = LoadLog();
  int& count = Device::IsOnline() ? log.line : log.offline;
  count = SaturatingAdd(count, 1);
  SavedRecord::Save(KeyConfig::OfflineLog_Key, log, "SaveOfflineLog:", SavedRecord::Flush::No);
}

}  // namespace tavinore
