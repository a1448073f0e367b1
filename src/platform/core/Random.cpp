/*
 * Draws repeatable numbers from a 64-bit state and derives the seeds of separate generators from
 * one master seed. SetMasterSeed affects only seeds taken after it, so it must come before the
 * generators are made, the cosmetic one included.
 */
#include "platform/core/Random.h"

#include "platform/core/Clock.h"
#include "platform/core/Global.h"

namespace tavinore {
namespace {

struct MasterSeed {
  std::uint64_t value = Clock::WallMilliseconds();
};

struct CosmeticRandom {
  Random random{Random::Seed(0)};
};

}  // namespace

std::uint64_t Random::Seed(std::uint64_t stream) {
  return Random(Random(Global<MasterSeed>().value).Next() + stream).Next();
}

void Random::SetMasterSeed(std::uint64_t seed) {
  Global<MasterSeed>().value = seed;
}

Random& Random::Cosmetic() {
  return Global<CosmeticRandom>().random;
}

std::uint64_t Random::Next() {
  std::uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Random::Int(int min, int max) {
  if (max <= min) return min;
  // Counted in 64 bits, as the full range of int has 2^32 values. For 1 to 6 the span is 6 and the
  // remainder 0 to 5.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

double Random::Unit() {
  // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
  // and rounding never makes it 1.
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

}  // namespace tavinore
