#pragma once

#include <cstdint>

namespace tavinore {

// When a round of the tree event runs, in the stamps of TimeUtils. Rounds follow a two-week cycle, from its
// first Sunday at 06:00 to the midnight that begins the next cycle.
struct TreePeriod {
  // For a player who unlocks the event now: from tomorrow, or with the next cycle when this one ends today.
  static TreePeriod GetFirstOpenTime();
  // The cycle that contains now.
  static TreePeriod GetExpiredTime();

  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::int64_t cycleStart = 0;  // The cycle's first Sunday at 06:00, from which the robots have been playing.
};

}  // namespace tavinore
