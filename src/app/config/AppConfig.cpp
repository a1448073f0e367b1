#include "app/config/AppConfig.h"

#include <fmt/core.h>

#include <cctype>

#include "app/config/ServiceConfig.h"
#include "platform/assets/Assets.h"
#include "platform/device/Device.h"

namespace tavinore {
namespace {

// A page in the package is first copied to where the browser can read it.
std::string BrowserAddress(const std::string& setting) {
  if (!setting.starts_with("Assets/")) return setting;
  std::string url = "file://";
  for (const unsigned char c : absolute(Assets::Extract(setting, Device::DataDirectory())).string()) {
    const bool plain =
        std::isalnum(c) || std::string_view("/.-_").find(static_cast<char>(c)) != std::string_view::npos;
    url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return url;
}

}  // namespace

std::string AppConfig::PrivacyUrl() {
  return BrowserAddress(ServiceConfig::Get().PrivacyUrl);
}

std::string AppConfig::UserUrl() {
  return BrowserAddress(ServiceConfig::Get().UserUrl);
}

}  // namespace tavinore
