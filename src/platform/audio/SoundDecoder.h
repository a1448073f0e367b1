#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"

namespace tavinore {

struct Pcm {
  int channels = 1;
  int sampleRate = 0;
  std::vector<std::int16_t> samples;  // Interleaved.
};

// Reads the bytes of a mono or stereo wav, ogg or mp3 file, on any thread. Anything else gives nothing.
namespace SoundDecoder {

// From the headers alone.
std::optional<Seconds> Length(std::string_view file);
std::optional<Pcm> Decode(std::string_view file);

}  // namespace SoundDecoder
}  // namespace tavinore
