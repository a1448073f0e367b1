/*
 * Converts between UTF-8 bytes, code points and UTF-16 units. Decode takes one code point after
 * another off the front of the text, and ToUtf16 builds on it, so both treat malformed input
 * alike.
 */
#include "platform/core/Utf8.h"

#include <array>
#include <bit>

namespace tavinore::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length of the sequence: none for ASCII, two to four for a longer
  // one. A single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text, as it may begin the next character: C3 41
    // gives U+FFFD and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // The smallest code that needs each length. A lower one was written too long: C0 80 would
  // otherwise pass for zero.
  constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code < kSmallest[length] || code > 0x10FFFF || surrogate ? kReplacement : code;
}

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += TakeCodePoint(text);
  return codes;
}

std::string Encode(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shift leaves one leading one bit per byte of the sequence. U+20AC has a tail of 2, so it
    // starts with E0 | 2 = E2, and 82 and AC follow.
    bytes += static_cast<char>(tail == 0 ? code : (0xFF80U >> tail & 0xFF) | code >> (6 * tail));
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return bytes;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t code : Decode(text)) {
    // Codes above 0xFFFF take two units: U+1F600 becomes D83D DE00. Subtracting 0x10000 leaves the
    // low ten bits alone, so the second unit can use the code as it is.
    if (code >= 0x10000) units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    units += static_cast<char16_t>(code >= 0x10000 ? 0xDC00 + (code & 0x3FF) : code);
  }
  return units;
}

}  // namespace tavinore::Utf8
