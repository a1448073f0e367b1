/*
 * Vibrates only while the switch is exactly 1, and asks Device whether it is online.
 */
#include "services/ThirdManager.h"

#include "platform/device/Device.h"

namespace tavinore {

void ThirdManager::Vibration() const {
  if (_shark == 1) Device::Vibrate();
}

bool ThirdManager::CheckSocket() const {
  return Device::IsOnline();
}

}  // namespace tavinore
