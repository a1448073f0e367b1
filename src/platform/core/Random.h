#pragma once

#include <cstdint>

namespace tavinore {

// A small generator (SplitMix64) whose numbers are the same with every compiler and library. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : _state(seed) {}

  // The one source of seeds: the wall clock, until a script sets it. Each generator names its own `stream`,
  // so what one draws does not depend on when the others were made.
  static std::uint64_t Seed(std::uint64_t stream);
  static void SetMasterSeed(std::uint64_t seed);
  // For particles, shakes and other things that leave no trace in the game.
  static Random& Cosmetic();

  std::uint64_t Next();
  int Int(int min, int max);  // Both ends included.
  double Unit();              // In [0, 1).
  float Range(float min, float max) { return min + (max - min) * static_cast<float>(Unit()); }

 private:
  std::uint64_t _state;
};

}  // namespace tavinore
