#pragma once

#include <string_view>
#include <vector>

#include "platform/task/Task.h"

namespace tavinore {

// Shows the best interstitial there is, and logs these analytics events if there was one.
Task<> ShowInterstitial(std::vector<std::string_view> events);

}  // namespace tavinore
