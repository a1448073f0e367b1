#pragma once

#include <string>
#include <string_view>

namespace tavinore::Utf8 {

// A malformed byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);

}  // namespace tavinore::Utf8
