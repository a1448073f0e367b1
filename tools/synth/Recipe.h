#pragma once

#include <filesystem>
#include <vector>

#include "Instrument.h"

namespace tavinore::synth {

/// A sound as its recipe describes it, with patterns and runs spelled out as single notes.
/// The settings are the attributes described in docs/sound.md.
struct Recipe {
  struct Track {
    Instrument instrument;
    std::vector<Note> notes;
  };

  /// Reads the recipe together with the `_instruments.xml` beside it. Throws on any mistake in them.
  static Recipe Load(const std::filesystem::path& path);

  double loudness = -17;
  double reverb = 0.15;
  double room = 0.8;
  double loop = 0;
  double playedAt = 1;
  bool stereo = false;
  std::vector<Track> tracks;
};

}  // namespace tavinore::synth
