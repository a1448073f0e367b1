#include "app/config/AppConfig.h"

#include "app/config/ServiceConfig.h"
#include "app/utils/PercentEncode.h"
#include "platform/assets/Assets.h"
#include "platform/device/Device.h"

namespace tavinore {
namespace {

// A page in the package is first copied to where the browser can read it.
std::string BrowserAddress(const std::string& setting) {
  if (!setting.starts_with("Assets/")) return setting;
  return "file://" + PercentEncode(absolute(Assets::Extract(setting, Device::DataDirectory())).string(), "/");
}

}  // namespace

std::string AppConfig::PrivacyUrl() {
  return BrowserAddress(ServiceConfig::Get().PrivacyUrl);
}

std::string AppConfig::UserUrl() {
  return BrowserAddress(ServiceConfig::Get().UserUrl);
}

}  // namespace tavinore
