#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace tavinore::endurance {

// A trial's own chance. It leaves the game's random numbers alone, and a seed gives the same throws
// everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _random(seed) {}

  // Both ends included.
  int Between(int least, int most) {
    return least + static_cast<int>(_random() % static_cast<std::uint64_t>(most - least + 1));
  }
  bool OneIn(int count) { return Between(1, count) == 1; }
  std::size_t IndexBelow(std::size_t size) { return _random() % size; }

  auto Pick(const auto& choices) { return *std::next(std::begin(choices), IndexBelow(std::size(choices))); }

 private:
  std::mt19937_64 _random;
};

}  // namespace tavinore::endurance
