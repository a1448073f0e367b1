#pragma once

#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tavinore {

// Config/ServiceConf.json: the game's ids and addresses at the outside services. It holds no secret.
struct ServiceConfig {
  // Read on first use. Throws when the file is missing or malformed.
  static const ServiceConfig& Get();

  struct AdUnit {
    std::string Key;  // ENVIRONMENT_KIND_LEVEL.
    std::string Unit;
    JSON_FIELDS(Key, Unit)
  };

  // A web address, or the path of a page in the package.
  std::string PrivacyUrl;
  std::string UserUrl;
  std::string LeaderboardId;
  std::string CrashReportAppIDForAndroid;
  std::string AppVideoAdId;
  std::vector<AdUnit> AdUnits;
  JSON_FIELDS(PrivacyUrl, UserUrl, LeaderboardId, CrashReportAppIDForAndroid, AppVideoAdId, AdUnits)
};

}  // namespace tavinore
