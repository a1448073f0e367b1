#pragma once

#include <optional>

#include "framework/BaseInstance.h"
#include "platform/json/Json.h"

namespace tavinore {

// Launches without and with a network.
struct OfflineLog {
  int offline = 0;
  int line = 0;
  JSON_FIELDS(offline, line)
};

// Two small records that only feed the analytics.
class TempCacheManager : public BaseInstance<TempCacheManager> {
 public:
  // 1 once a tree game has been started.
  int GetFirstStartDrovi();
  void SetFirstStartDrovi();
  // Counts this launch.
  void AddOfflineLog();

 private:
  static OfflineLog LoadLog();

  std::optional<int> isFirstStartTreeDrovi;
};

}  // namespace tavinore
