#pragma once

#include <string_view>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"
#include "services/online/PointEnum.h"

namespace tavinore {

// The way in for analytics events, which carry a name (see PointEnum) and nothing else. They may be logged
// from the very start of the run.
class PointManager : public BaseInstance<PointManager> {
 public:
  void LogEvent(std::string_view name);
  // A name with a number, such as "Player_Level_7".
  void LogEvent(std::string_view prefix, int number);
  // The event for the range that a finished game's score lies in.
  void LogScore(GameMode mode, int score);
};

}  // namespace tavinore
