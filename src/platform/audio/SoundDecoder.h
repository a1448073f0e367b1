#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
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

// A file decoded a piece at a time, as it is played. One thread at a time may use it.
class Stream {
 public:
  // Null when the file is not a sound.
  static std::unique_ptr<Stream> Open(std::shared_ptr<const std::string> file);
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  ~Stream();

  int Channels() const;
  int SampleRate() const;
  // Fills the buffer with interleaved samples from where the last read stopped, and gives what was filled.
  // With `loop`, the end of the file leads back to its start; without, the stream runs dry there.
  std::span<std::int16_t> Read(std::span<std::int16_t> buffer, bool loop);

 private:
  class File;
  explicit Stream(std::shared_ptr<const std::string> file);

  std::shared_ptr<const std::string> _bytes;
  std::unique_ptr<File> _file;
};

}  // namespace SoundDecoder
}  // namespace tavinore
