#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tavinore::inline Framework {

// The bytes of an integer as messages carry them: the least significant first.
template <std::integral T>
constexpr std::array<std::uint8_t, sizeof(T)> LittleEndian(T value) {
  std::array<std::uint8_t, sizeof(T)> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

}  // namespace tavinore::inline Framework
