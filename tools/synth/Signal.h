#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

namespace tavinore::synth {

inline constexpr double kPi = std::numbers::pi;
inline constexpr int kFileRate = 44100;

using Samples = std::vector<double>;

/// One or two channels of equal length, and the rate at which the player will hear them.
struct Signal {
  double rate = kFileRate;
  std::vector<Samples> channels;

  size_t Frames() const { return channels.front().size(); }
  size_t FramesIn(double seconds) const { return static_cast<size_t>(std::lround(seconds * rate)); }
  void Resize(size_t frames) {
    for (Samples& channel : channels) channel.resize(frames);
  }
};

/// Rises from 0 to 1 as `x` does, without a corner at either end.
inline double Smooth(double x) {
  if (x <= 0) return 0;
  return x >= 1 ? 1 : x * x * (3 - 2 * x);
}

/// What to multiply by, `rate` times a second, to fall by 60 dB in `seconds`.
inline double DecayFactor(double seconds, double rate) {
  return std::pow(0.001, 1 / (seconds * rate));
}

/// Random numbers that, unlike the standard distributions, are the same with every library.
class Random {
 public:
  /// Between -1 and 1.
  double Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state / 2147483648.0 - 1;
  }

 private:
  uint32_t _state = 0x9E3779B9;
};

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  struct Output {
    double low, band, high;
  };

  Filter(double frequency, double q, double rate) : _damping(1 / q), _rate(rate) { Tune(frequency); }

  void Tune(double frequency) { _gain = std::tan(kPi * std::fmin(frequency / _rate, 0.45)); }

  Output Process(double input) {
    const double high =
        (input - (_damping + _gain) * _state[0] - _state[1]) / (1 + _gain * (_damping + _gain));
    const double band = _gain * high + _state[0];
    const double low = _gain * band + _state[1];
    _state = {_gain * high + band, _gain * band + low};
    return {low, band * _damping, high};
  }

 private:
  double _damping;
  double _rate;
  double _gain = 0;
  std::array<double, 2> _state{};
};

/// The resonance at which a filter's pass band is flat.
inline constexpr double kFlatQ = 0.707;

}  // namespace tavinore::synth
