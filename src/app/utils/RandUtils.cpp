/*
 * Holds two separately seeded generators in one shared object, one for draws and one for
 * shuffling; SetSeed replaces the first alone.
 */
#include "app/utils/RandUtils.h"

#include <stdexcept>

#include "platform/core/Global.h"
#include "platform/core/Random.h"

namespace tavinore {
namespace {

struct Generators {
  Random ran{Random::Seed(1)};
  Random shuffle{Random::Seed(2)};
};

}  // namespace

int RandUtils::GetRandomInt(int min, int max) {
  // Widened so that a max of INT_MAX does not overflow; min 0 with max -1 passes as the empty
  // range.
  if (min > std::int64_t{max} + 1) throw std::invalid_argument("random range is reversed");
  return Global<Generators>().ran.Int(min, max);
}

int RandUtils::GetRandomIntSafe(int min, int max) {
  return GetRandomInt(std::min(min, max), std::max(min, max));
}

double RandUtils::GetRandomDouble(double scale) {
  return Global<Generators>().ran.Unit() * scale;
}

void RandUtils::SetSeed(std::uint64_t seed) {
  Global<Generators>().ran = Random(seed);
}

std::size_t ListExtension::RandomIndex(std::size_t count) {
  // The count must not be 0; Random keeps to this, as its loop does not run for an empty list.
  return Global<Generators>().shuffle.Next() % count;
}

}  // namespace tavinore
