/*
 * Does modular arithmetic on 64-bit numbers without a wider type, and builds the key exchange on
 * it. Keys become integers through ValueOf, go through PowModP, and return to bytes through
 * push64. Each call of ldhexchange also replaces the stored private key that private_key reads.
 */
#include "framework/toolbox/DHExchange.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "framework/toolbox/LittleEndian.h"
#include "platform/core/Global.h"
#include "platform/crypto/Crypto.h"

namespace tavinore::inline Framework {
namespace {

struct LastPrivateKey {
  DHExchange::Words words{};
};

// Both terms are below P; their plain sum may not fit.
std::uint64_t AddModP(std::uint64_t a, std::uint64_t b) {
  // Comparing with the room left below P avoids the overflow: for a = P - 1 and b = 2 the room is
  // P - 2, and the result is 1.
  const std::uint64_t room = DHExchange::P - b;
  return a < room ? a + b : a - room;
}

std::uint64_t ValueOf(const DHExchange::Key& key) {
  // Folding from the last byte leaves key[0] lowest, so bytes 1, 2 and then zeros give 0x0201.
  return std::accumulate(key.rbegin(), key.rend(), std::uint64_t{0},
                         [](std::uint64_t high, std::uint8_t byte) { return high << 8 | byte; });
}

DHExchange::Words WordsOf(const DHExchange::Key& key) {
  const std::uint64_t value = ValueOf(key);
  return {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
}

}  // namespace

std::uint64_t DHExchange::MulModP(std::uint64_t a, std::uint64_t b) {
  std::uint64_t sum = 0;
  // Doubles a for each bit of b and adds it where the bit is set. Reducing a first meets AddModP's
  // precondition; b needs no reduction.
  for (a %= P; b != 0; b >>= 1, a = AddModP(a, a)) {
    if ((b & 1) != 0) sum = AddModP(sum, a);
  }
  return sum;
}

std::uint64_t DHExchange::PowModP(std::uint64_t a, std::uint64_t b) {
  std::uint64_t power = 1;
  // Squares a for each bit of b: 5 to the power 3 multiplies 1 by 5 and then by 25, giving 125.
  for (; b != 0; b >>= 1, a = MulModP(a, a)) {
    if ((b & 1) != 0) power = MulModP(power, a);
  }
  return power;
}

DHExchange::Key DHExchange::lrandomkey() {
  Key key{};
  std::ranges::copy(Crypto::RandomBytes(key.size()), key.begin());
  // The XOR is also 0 for some nonzero keys, which setting the lowest bit leaves nonzero.
  if (std::accumulate(key.begin(), key.end(), 0, std::bit_xor<>()) == 0) key[0] |= 1;
  return key;
}

DHExchange::Key DHExchange::push64(std::uint64_t r) {
  return LittleEndian(r);
}

void DHExchange::read64(Words& xx, Words& yy, const Key& x, const Key& y) {
  xx = WordsOf(x);
  yy = WordsOf(y);
}

DHExchange::Key DHExchange::ldhexchange(Key& x) {
  x = lrandomkey();
  Global<LastPrivateKey>().words = WordsOf(x);
  return push64(PowModP(G, ValueOf(x)));
}

DHExchange::Key DHExchange::ldhsecret(const Key& a, const Key& b) {
  return push64(PowModP(ValueOf(a), ValueOf(b)));
}

DHExchange::Words DHExchange::private_key() {
  return Global<LastPrivateKey>().words;
}

}  // namespace tavinore::inline Framework
