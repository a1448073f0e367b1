#pragma once

#include <vector>

#include "Signal.h"

namespace tavinore::synth {

/// One ingredient of an instrument: a stack of harmonics, or a band of noise, under an envelope.
/// The fields are the attributes described in docs/sound.md.
struct Layer {
  bool noise = false;
  double gain = 1;
  double ratio = 1;
  double attack = 0.002;
  double decay = 0;
  double release = 0;
  double swell = 0;
  double bend = 0;
  double bendTime = 0.05;
  double vibrato = 0;
  std::vector<double> harmonics{1};
  double damping = 0;
  double q = 1;
};

using Instrument = std::vector<Layer>;

/// A note of the score. Times are in seconds; pitches are in semitones, with A4 at 69.
struct Note {
  double start = 0;
  double length = 0;
  double pitch = 0;
  /// Semitones the pitch travels over the note's length.
  double glide = 0;
  double gain = 1;
  double pan = 0;
};

/// The note from its start until it has died away.
Samples Play(const Instrument& instrument, const Note& note, double rate, Random& random);

}  // namespace tavinore::synth
