#pragma once

#include "framework/BaseInstance.h"

namespace tavinore {

// The counters by which the result screens decide whether to ask for a rating. CacheManager loads and saves
// the two flags.
class StarManager : public BaseInstance<StarManager> {
 public:
  int StarCnt = 0;     // Repeated prompts in this run.
  int Force_Star = 0;  // 1 once the first prompt has been shown.
  int Star_Exist = 0;  // 1 once the player has given five stars.
};

}  // namespace tavinore
