#pragma once

#include <array>
#include <cstdint>

namespace tavinore::inline Framework {

// A Diffie-Hellman key exchange in 64 bits. The size is the peer's choice, and too small to withstand a
// determined listener.
class DHExchange {
 public:
  using Key = std::array<std::uint8_t, 8>;     // The least significant byte first.
  using Words = std::array<std::uint32_t, 2>;  // The low word first.

  static constexpr std::uint64_t P = 0xFFFFFFFFFFFFFFC5;  // 2^64 - 59, a prime.
  static constexpr std::uint64_t G = 5;

  static std::uint64_t MulModP(std::uint64_t a, std::uint64_t b);
  static std::uint64_t PowModP(std::uint64_t a, std::uint64_t b);

  // A private key, from the operating system's random source. Never 0.
  static Key lrandomkey();
  static Key push64(std::uint64_t r);
  static void read64(Words& xx, Words& yy, const Key& x, const Key& y);

  // Makes a private key, hands it out in `x`, and returns the public value to send.
  static Key ldhexchange(Key& x);
  // The shared secret, from the peer's public value and one's own private key.
  static Key ldhsecret(const Key& a, const Key& b);
  // The last one that ldhexchange made.
  static Words private_key();
};

}  // namespace tavinore::inline Framework
