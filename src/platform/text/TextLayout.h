#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/Shaping.h"
#include "platform/text/TextStyle.h"

namespace tavinore {

// Shaped text broken into lines and set in a box. Points are canvas units from the box's bottom left corner.
struct TextLayout {
  // The height of capitals and digits, in ems. These, not the font's tallest marks, are what is centred.
  static constexpr float kCapHeight = 0.72f;

  struct Glyph {
    const Font* font = nullptr;
    std::uint32_t id = 0;
    Vec2 pen;
    float baseline = 0;  // Of its line; a mark's pen lies off it.
  };

  // An axis of the box that is 0 sets no limit.
  static TextLayout Fit(const std::vector<ShapedParagraph>& paragraphs, const TextStyle& style, Vec2 box);

  std::vector<Glyph> glyphs;  // Line by line, from left to right, without the spaces.
  float fontSize = 0;
  float width = 0;
  int lineCount = 0;
  bool clipped = false;
  Vec2 caret;  // On the baseline, after the last character.
};

}  // namespace tavinore
