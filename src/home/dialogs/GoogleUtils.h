#pragma once

#include <string_view>

#include "app/utils/PercentEncode.h"
#include "platform/device/Device.h"

namespace tavinore {

struct GoogleUtils {
  // Opens that application's page in the device's store.
  static void OpenGoogleStorePackge(std::string_view packageName) {
    Device::OpenUrl("market://details?id=" + PercentEncode(packageName));
  }
};

}  // namespace tavinore
