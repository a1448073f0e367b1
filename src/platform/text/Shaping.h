#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace tavinore {

class Font;

// Lengths are in ems.
struct ShapedGlyph {
  const Font* font = nullptr;
  std::uint32_t id = 0;       // 0 for a character that no font has.
  std::size_t character = 0;  // The first of those that it stands for.
  float advance = 0;
  Vec2 offset;
};

// The text between two line feeds as one long line: joined, kerned and in the order in which it is seen.
struct ShapedParagraph {
  std::u32string characters;
  std::vector<ShapedGlyph> glyphs;  // From left to right.
  std::vector<float> widthBefore;   // For each character and for the end, the width of those before it.

  float Width(std::size_t begin, std::size_t end) const { return widthBefore[end] - widthBefore[begin]; }
};

// At least one paragraph, also for the empty text.
std::vector<ShapedParagraph> ShapeText(std::string_view text);
// How often the shaper itself has run; texts put together from characters shaped before do not count.
int ShaperRuns();

}  // namespace tavinore
