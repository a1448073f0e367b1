#pragma once

#include <string>
#include <string_view>

#include "platform/core/Clock.h"

namespace tavinore::inline Framework {

struct FrameworkConfig {
  static constexpr int EffectObjInitCnt = 1;  // Effect sources that the audio manager starts with.
  static inline std::string ClickEffect;      // The sound of a button that names none.
};

struct TagConfig {
  static constexpr std::string_view Touch = "Touch";  // Board cells, which can receive a block group.
};

struct EffectConfig {
  static constexpr Seconds ListItemMoveDt = 300ms;
  static constexpr Seconds ListItemDelayDt = 100ms;
};

}  // namespace tavinore::inline Framework
