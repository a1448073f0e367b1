#pragma once

#include <fmt/core.h>
#include <cctype>
#include <string>
#include <string_view>

namespace tavinore {

// The text as part of an address: only letters, digits, "-._~" and the characters of `keep` stay as they are.
inline std::string PercentEncode(std::string_view text, std::string_view keep = {}) {
  constexpr std::string_view kUnreserved = "-._~";
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || kUnreserved.find(c) != std::string_view::npos ||
                       keep.find(c) != std::string_view::npos;
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace tavinore
