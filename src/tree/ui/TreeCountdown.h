#pragma once

#include <functional>
#include <string>

#include "platform/ui/Text.h"

namespace tavinore::TreeCountdown {

// Keeps the label at the days and hours left in the period, from now until the timer of that name is removed.
// Whenever it finds the event closed it calls `onClosed` instead.
void Start(const std::string& timerName, const Ref<Text>& label, std::function<void()> onClosed);

}  // namespace tavinore::TreeCountdown
