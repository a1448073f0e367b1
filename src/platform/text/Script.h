#pragma once

#include <string_view>

// What choosing fonts and breaking lines need to know about characters.
namespace tavinore::Script {

bool IsArabic(char32_t character);
bool IsThai(char32_t character);
// Chinese and Japanese, which put no spaces between words. Korean does, and breaks only there.
bool IsIdeographic(char32_t character);
// A control of joining, direction or breaking, which has no picture of its own.
bool IsInvisible(char32_t character);
// A mark or joiner, which belongs to the character before it.
bool IsAttached(char32_t character);
// What may hang over the end of a line.
bool IsSpace(char32_t character);
bool MayBreakBetween(char32_t before, char32_t after);
// Its first letter is of a script that is written from the right.
bool IsRightToLeft(std::u32string_view paragraph);

}  // namespace tavinore::Script
