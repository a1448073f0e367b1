#pragma once

#include <optional>
#include <string_view>

namespace tavinore {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps 0 to 0 and 1 to 1; some eases overshoot on the way.
float ApplyEase(Ease ease, float t);
std::optional<Ease> EaseByName(std::string_view name);

}  // namespace tavinore
