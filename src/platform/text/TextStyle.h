#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace tavinore {

struct TextStyle {
  enum class Align { Start, Center, End };  // Left to right, or top to bottom.

  float fontSize = 32;
  std::optional<float> minFontSize;  // Half the font size unless set.
  std::optional<Color> bottomColor;  // With it, each line runs from the text's colour down to this one.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  std::optional<Color> shadowColor;
  Vec2 shadowOffset{0, -3};
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  bool wrap = true;
};

}  // namespace tavinore
