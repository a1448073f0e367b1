/*
 * Adds a decaying room to a signal in place. The channels are averaged, stripped of bass, smeared
 * by the diffusers and fed into eight delay lines, the walls, which feed each other. Each wall's
 * filtered echo is both mixed into an output channel and sent round again.
 */
#include "Reverb.h"

namespace tavinore::synth {
namespace {

// No two delays share a simple ratio, or the room would ring at one pitch.
constexpr std::array kDiffuserSeconds{0.0037, 0.0053, 0.0089, 0.0127};
constexpr std::array kWallSeconds{0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0599, 0.0677, 0.0793};
constexpr double kDiffusion = 0.6;
constexpr double kAbsorbAboveHz = 5000;
/// Echoes of the bass would only muddy the mix.
constexpr double kDryBelowHz = 250;

class Delay {
 public:
  explicit Delay(size_t frames) : _samples(frames) {}

  // The sample pushed one full delay length ago; read it before Push overwrites it.
  double Oldest() const { return _samples[_position]; }
  void Push(double sample) {
    _samples[_position] = sample;
    if (++_position == _samples.size()) _position = 0;
  }

 private:
  Samples _samples;
  size_t _position = 0;
};

struct Wall {
  Delay delay;
  double feedback;
  double echo = 0;
};

double Diffuse(std::vector<Delay>& diffusers, double sample) {
  for (Delay& delay : diffusers) {
    // An all-pass step: it spreads a click over time but keeps the level of every frequency. An
    // input of 1 comes out as -0.6, then 0.64 one delay later, then 0.384.
    const double stored = sample + kDiffusion * delay.Oldest();
    sample = delay.Oldest() - kDiffusion * stored;
    delay.Push(stored);
  }
  return sample;
}

}  // namespace

// A feedback delay network: every wall's echo is reflected into all the others.
void AddReverb(Signal& signal, double amount, double seconds) {
  std::vector<Delay> diffusers;
  diffusers.reserve(kDiffuserSeconds.size());
  for (const double length : kDiffuserSeconds) diffusers.emplace_back(signal.FramesIn(length));
  std::vector<Wall> walls;
  walls.reserve(kWallSeconds.size());
  for (const double length : kWallSeconds) {
    // Longer walls lose more per pass, so all fade together. With 0.533 seconds, the 0.0533 wall
    // keeps about 0.5 a pass, which is 0.001 after ten.
    walls.push_back({Delay(signal.FramesIn(length)), DecayFactor(seconds, 1 / length)});
  }
  const double follow = 1 - std::exp(-2 * kPi * kAbsorbAboveHz / signal.rate);
  Filter lowCut(kDryBelowHz, kFlatQ, signal.rate);
  const size_t channelCount = signal.channels.size();
  // Scales for the number of walls summed per channel: 0.5 for four walls in stereo, about 0.35
  // for eight in mono.
  const double wet = amount * std::sqrt(static_cast<double>(channelCount) / kWallSeconds.size());

  signal.Resize(signal.Frames() + signal.FramesIn(seconds));
  for (size_t i = 0; i < signal.Frames(); ++i) {
    const double dry = (signal.channels.front()[i] + signal.channels.back()[i]) / 2;
    const double input = Diffuse(diffusers, lowCut.Process(dry).high);
    double reflection = 0;
    for (Wall& wall : walls) {
      wall.echo += follow * (wall.feedback * wall.delay.Oldest() - wall.echo);
      reflection += wall.echo * 2 / kWallSeconds.size();
    }
    // The reflection needs every wall's echo, hence a second loop. Subtracting it preserves
    // energy: a lone echo of 1 returns as 0.75 to its own wall and -0.25 to the other seven, whose
    // squares sum to 1.
    for (size_t w = 0; w < walls.size(); ++w) {
      walls[w].delay.Push(input + walls[w].echo - reflection);
      signal.channels[w % channelCount][i] += ((w & 2) != 0 ? -wet : wet) * walls[w].echo;
    }
  }
}

}  // namespace tavinore::synth
