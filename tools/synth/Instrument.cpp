/*
 * Renders one note of an instrument as mono samples. Play makes each layer as a tone or as
 * filtered noise, shapes it with Gate and the gains, and adds it to a sum that grows to the
 * longest layer. Decay is applied inside Tone and Noise, sample by sample, while Gate handles
 * attack, release and swell. The note's start and pan are left to the caller. Noise layers draw
 * from the shared Random, so the order of notes and layers affects the result.
 */
#include "Instrument.h"

#include <algorithm>
#include <utility>

namespace tavinore::synth {
namespace {

constexpr double kVibratoHz = 5;
constexpr double kVibratoOnset = 0.4;
constexpr double kHighestHz = 12000;
/// Pitch moves slowly enough to be worked out once in this many samples.
constexpr size_t kControlPeriod = 8;

double Duration(const Layer& layer, const Note& note) {
  // A swell fills exactly the note's length. A sustained or released layer adds its release to
  // that. A layer with only a decay ignores the length: an attack of 0.002 and a decay of 0.5 last
  // 0.502 seconds.
  if (layer.swell > 0) return note.length;
  if (layer.release > 0 || layer.decay == 0) return note.length + layer.release;
  return layer.attack + layer.decay;
}

/// The envelope without its decay, which each harmonic follows at its own speed.
double Gate(const Layer& layer, double time, double duration) {
  if (layer.swell > 0) {
    // The swell is the fraction of the duration spent rising: at 0.25 the level climbs for the
    // first quarter and sinks over the other three.
    const double x = time / duration;
    return Smooth(x / layer.swell) * Smooth((1 - x) / (1 - layer.swell));
  }
  // Avoids a division by zero without a release, and still gives the end a short fade against a
  // click.
  constexpr double kShortestRelease = 0.005;
  return Smooth(time / layer.attack) * Smooth((duration - time) / std::max(layer.release, kShortestRelease));
}

double Frequency(const Layer& layer, const Note& note, double time) {
  // The glide stops at the note's end, so a release holds the final pitch.
  double pitch = note.pitch + note.glide * std::min(time / note.length, 1.0);
  if (layer.bend != 0) pitch += layer.bend * std::exp(-time / layer.bendTime);
  if (layer.vibrato != 0) {
    pitch += layer.vibrato * Smooth(time / kVibratoOnset) * std::sin(2 * kPi * kVibratoHz * time);
  }
  // Pitch 69 gives 440 Hz and 81, an octave up, 880, each times the layer's ratio.
  return layer.ratio * 440 * std::exp2((pitch - 69) / 12);
}

double Fall(double decay, double rate) {
  return decay > 0 ? DecayFactor(decay, rate) : 1;
}

Samples Tone(const Layer& layer, const Note& note, double rate, size_t frames) {
  std::vector<double> levels = layer.harmonics;
  std::vector<double> falls;
  for (size_t h = 0; h < levels.size(); ++h) {
    // Higher harmonics die sooner: with a decay of 1 and a damping of 0.5, the third (h = 2) gets
    // 0.5.
    falls.push_back(Fall(layer.decay / (1 + layer.damping * static_cast<double>(h)), rate));
  }
  // Stays below half the sample rate, above which harmonics would fold back as false tones.
  const double highest = std::min(kHighestHz, 0.45 * rate);
  Samples samples(frames);
  double phase = 0;
  double frequency = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (i % kControlPeriod == 0) frequency = Frequency(layer, note, static_cast<double>(i) / rate);
    // sin((n + 1)x) = 2 cos(x) sin(nx) - sin((n - 1)x) gives every harmonic for the price of the first.
    const double twiceCosine = 2 * std::cos(phase);
    double sine = std::sin(phase);
    double below = 0;
    for (size_t h = 0; h < levels.size(); ++h) {
      // Only the sum skips a harmonic that is too high. Its level and the recurrence go on, as the
      // later harmonics depend on them.
      if (frequency * static_cast<double>(h + 1) < highest) samples[i] += levels[h] * sine;
      levels[h] *= falls[h];
      below = std::exchange(sine, twiceCosine * sine - below);
    }
    // Adding up the phase keeps the wave continuous when the frequency changes.
    phase += 2 * kPi * frequency / rate;
  }
  return samples;
}

Samples Noise(const Layer& layer, const Note& note, double rate, size_t frames, Random& random) {
  // One filter alone has such wide skirts that every band would hiss.
  Filter first(Frequency(layer, note, 0), layer.q, rate);
  // Same tuning, but a state of its own.
  Filter second = first;
  const double fall = Fall(layer.decay, rate);
  Samples samples(frames);
  double level = 1;
  double makeUp = 1;
  for (size_t i = 0; i < frames; ++i) {
    if (i % kControlPeriod == 0) {
      const double frequency = Frequency(layer, note, static_cast<double>(i) / rate);
      first.Tune(frequency);
      second.Tune(frequency);
      // Keeps a band of any width about as strong as a tone of the same gain.
      makeUp = std::sqrt(rate * layer.q / frequency);
    }
    samples[i] = level * makeUp * second.Process(first.Process(random.Next()).band).band;
    level *= fall;
  }
  return samples;
}

}  // namespace

Samples Play(const Instrument& instrument, const Note& note, double rate, Random& random) {
  Samples sum;
  for (const Layer& layer : instrument) {
    const double duration = Duration(layer, note);
    const auto frames = static_cast<size_t>(duration * rate);
    const Samples raw =
        layer.noise ? Noise(layer, note, rate, frames, random) : Tone(layer, note, rate, frames);
    // Never shrinks, so a short layer cannot cut off a longer one before it.
    sum.resize(std::max(sum.size(), frames));
    for (size_t i = 0; i < frames; ++i) {
      sum[i] += note.gain * layer.gain * Gate(layer, static_cast<double>(i) / rate, duration) * raw[i];
    }
  }
  return sum;
}

}  // namespace tavinore::synth
