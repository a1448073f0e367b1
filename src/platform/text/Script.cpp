/*
 * Sorts characters by fixed ranges of code points, and from these classes tells where a line may
 * break and whether a paragraph runs from the right. The break test weighs just the two characters
 * beside a gap, using the space, mark and ideograph tests and two lists of punctuation. Nothing
 * here keeps state, so calls may come in any order.
 */
#include "platform/text/Script.h"

#include <algorithm>

namespace tavinore::Script {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}»’”…‥、。々〉》」』】〕〜・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ！％），．：；？］｝～";
constexpr std::u32string_view kNeverLast = U"([{«‘“〈《「『【〔（［｛";

bool Within(char32_t character, char32_t first, char32_t last) {
  return character >= first && character <= last;
}

// Coarse: whatever lies from 0x3040 up counts, but ASCII digits and signs do not, so a paragraph
// that opens with "12" takes its direction from what follows.
bool IsLetter(char32_t c) {
  return Within(c, 'A', 'Z') || Within(c, 'a', 'z') || Within(c, 0xC0, 0x1FFF) || c >= 0x3040;
}

}  // namespace

bool IsArabic(char32_t c) {
  return Within(c, 0x600, 0x6FF) || Within(c, 0x750, 0x77F) || Within(c, 0xFB50, 0xFDFF) ||
         Within(c, 0xFE70, 0xFEFC);
}

bool IsThai(char32_t c) {
  return Within(c, 0xE00, 0xE7F);
}

bool IsIdeographic(char32_t c) {
  return Within(c, 0x2E80, 0x312F) || Within(c, 0x3190, 0x9FFF) || Within(c, 0xF900, 0xFAFF) ||
         Within(c, 0xFF00, 0xFF9F) || Within(c, 0x20000, 0x3FFFF);
}

bool IsInvisible(char32_t c) {
  return Within(c, kZeroWidthSpace, 0x200F) || Within(c, 0x202A, 0x202E) || Within(c, 0x2060, 0x2069) ||
         Within(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

bool IsAttached(char32_t c) {
  const bool arabicMark = Within(c, 0x64B, 0x65F) || c == 0x670;
  const bool thaiMark = c == 0xE31 || Within(c, 0xE33, 0xE3A) || Within(c, 0xE47, 0xE4E);
  return Within(c, 0x300, 0x36F) || arabicMark || thaiMark || Within(c, 0x3099, 0x309A) ||
         (IsInvisible(c) && c != kZeroWidthSpace);
}

bool IsSpace(char32_t c) {
  return c == ' ' || c == kZeroWidthSpace || c == 0x3000;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Refusals come first and outweigh the permissions below, so a break falls after a row of
  // spaces, not before or inside it.
  if (IsSpace(after) || IsAttached(after)) return false;
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  // A hyphen parts "well-known" but not "3-5", since 5 is no letter.
  return IsSpace(before) || (before == '-' && IsLetter(after)) || IsIdeographic(before) ||
         IsIdeographic(after);
}

bool IsRightToLeft(std::u32string_view paragraph) {
  const auto first = std::ranges::find_if(paragraph, IsLetter);
  return first != paragraph.end() && IsArabic(*first);
}

}  // namespace tavinore::Script
