/*
 * Keeps two small records in the preference store: a started flag that is cached after its first
 * read, and launch counts that are loaded, raised and written back in one call.
 */
#include "app/saved/TempCacheManager.h"

#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "platform/core/Math.h"
#include "platform/device/Device.h"
#include "platform/prefs/Prefs.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

// The caller has already counted the present launch, so the sum is at least 1 and the division is
// defined. 7 offline launches out of 27 give 25 after truncation, hence the first bucket.
std::string_view OfflineShareEvent(const OfflineLog& log) {
  const std::int64_t offline = log.offline;
  const std::int64_t percent = offline * 100 / (offline + log.line);
  if (percent <= 25) return PointEnum::Launch_Offline_Freq_25;
  if (percent <= 50) return PointEnum::Launch_Offline_Freq_50;
  return percent <= 75 ? PointEnum::Launch_Offline_Freq_75 : PointEnum::Launch_Offline_Freq_100;
}

}  // namespace

int TempCacheManager::GetFirstStartDrovi() {
  // A cached 0 counts as read too, since the optional is tested for presence, not for its value.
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
  const bool online = Device::IsOnline();
  // A reference into the log, so the save and the share event below both see the raised count.
  int& count = online ? log.line : log.offline;
  count = SaturatingAdd(count, 1);
  PointManager::Instance().LogEvent(online ? PointEnum::Launch_Online_Times
                                           : PointEnum::Launch_Offline_Times);
  SavedRecord::Save(KeyConfig::OfflineLog_Key, log, "SaveOfflineLog:", SavedRecord::Flush::No);
  PointManager::Instance().LogEvent(OfflineShareEvent(log));
}

}  // namespace tavinore
