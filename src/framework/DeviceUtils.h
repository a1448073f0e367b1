/*
 * Thin helpers over the platform's device calls, for the device's identifier and the clipboard.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/LogManager.h"
#include "platform/device/Device.h"

namespace tavinore::inline Framework {

namespace DeviceUtils {
inline std::string GetDeviceId() {
  return Device::UniqueId();
}
}  // namespace DeviceUtils

namespace ThirdUtils {
inline void CopyStringToClipboard(std::string_view text) {
  Device::SetClipboard(text);
  // A plain log line, so it is dropped at the Publish level.
  LogManager::Instance().Log("字符串已复制到剪切板: {}", text);
}
}  // namespace ThirdUtils

}  // namespace tavinore::inline Framework
