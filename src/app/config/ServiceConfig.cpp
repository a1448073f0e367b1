/*
 * Reads the service configuration from its JSON file in the package and shares one copy through
 * Get; Loaded's member initialiser does the load.
 */
#include "app/config/ServiceConfig.h"

#include "app/config/ConfigFile.h"
#include "platform/assets/Assets.h"
#include "platform/core/Global.h"

namespace tavinore {
namespace {

constexpr std::string_view kPath = "Assets/AssetPackage/Config/ServiceConf.json";

struct Loaded {
  ServiceConfig config = ConfigFile::Map<ServiceConfig>(kPath, Assets::ReadBytes(kPath));
};

}  // namespace

const ServiceConfig& ServiceConfig::Get() {
  return Global<Loaded>().config;
}

}  // namespace tavinore
