#pragma once

#include <hb.h>

#include <string_view>
#include <vector>

namespace tavinore {

class Font;

// A stretch of a paragraph that HarfBuzz shapes in one go: one font, one script, one direction.
struct TextRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  const Font* font = nullptr;
  hb_script_t script = HB_SCRIPT_COMMON;
  bool rightToLeft = false;
};

// The paragraph's runs from left to right, seen as one line. It takes its direction from its first strong
// character, and the levels within it from the bidirectional algorithm. Characters of no script of their own,
// such as digits, spaces and marks, take that of those around them. `fonts` has one for each character.
std::vector<TextRun> SplitIntoRuns(std::u32string_view characters, const std::vector<const Font*>& fonts);

}  // namespace tavinore
