#pragma once

#include <optional>
#include <string>

#include "platform/task/Task.h"
#include "services/ads/VideoAdConfig.h"

namespace tavinore {

// Asks the units of one kind of ad in turn, from the best price level down to the one above the floor. The
// first fill wins, and a level without a unit is skipped. `load` takes the unit and its level.
template <class Filled, class Load>
Task<std::optional<Filled>> Waterfall(VideoAdType adType, int bestLevel, int floor, Load load) {
  for (int level = bestLevel; level > floor; --level) {
    const std::string unit = VideoAdConfig::GetAdId(adType, level);
    if (unit.empty()) continue;
    if (std::optional<Filled> filled = co_await load(unit, level)) co_return filled;
  }
  co_return std::nullopt;
}

}  // namespace tavinore
