#include "platform/audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <utility>

namespace tavinore::SoundDecoder {
namespace {

constexpr std::size_t kChunkSamples = 4096;
// A damaged header may claim any length.
constexpr sf_count_t kMostReservedFrames = 1 << 23;

// A sound file opened on bytes in memory.
class SoundFile {
 public:
  explicit SoundFile(std::string_view bytes) : _bytes(bytes) {
    // Opening, unlike reading, goes through libsndfile's global state.
    static std::mutex opening;
    const std::lock_guard lock(opening);
    SF_VIRTUAL_IO io{.get_filelen = Size, .seek = Seek, .read = Copy, .tell = Tell};
    _file.reset(sf_open_virtual(&io, SFM_READ, &_info, this));
  }
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  bool IsPlayable() const { return _file && _info.channels <= 2 && _info.samplerate > 0 && _info.frames > 0; }
  const SF_INFO& Info() const { return _info; }
  // The part of the buffer that was filled.
  std::span<float> Read(std::span<float> buffer) {
    return buffer.first(sf_read_float(_file.get(), buffer.data(), std::ssize(buffer)));
  }
  bool Rewind() { return sf_seek(_file.get(), 0, SEEK_SET) == 0; }

 private:
  static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self)._bytes); }
  static sf_count_t Tell(void* self) { return Of(self)._position; }
  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    if (whence == SEEK_CUR) offset += Tell(self);
    if (whence == SEEK_END) offset += Size(self);
    return Of(self)._position = std::clamp<sf_count_t>(offset, 0, Size(self));
  }
  static sf_count_t Copy(void* target, sf_count_t count, void* self) {
    const auto copied =
        static_cast<sf_count_t>(Of(self)._bytes.copy(static_cast<char*>(target), count, Tell(self)));
    Of(self)._position += copied;
    return copied;
  }

  std::string_view _bytes;
  sf_count_t _position = 0;
  SF_INFO _info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file{nullptr, sf_close};
};

// A lossy codec overshoots full scale, which libsndfile's own conversion would wrap into a click.
std::int16_t Quantise(float sample) {
  return static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) *
                                   std::numeric_limits<std::int16_t>::max());
}

}  // namespace

class Stream::File : public SoundFile {
  using SoundFile::SoundFile;
};

std::unique_ptr<Stream> Stream::Open(std::shared_ptr<const std::string> file) {
  std::unique_ptr<Stream> stream(new Stream(std::move(file)));
  return stream->_file->IsPlayable() ? std::move(stream) : nullptr;
}

Stream::Stream(std::shared_ptr<const std::string> file)
    : _bytes(std::move(file)), _file(std::make_unique<File>(*_bytes)) {}

Stream::~Stream() = default;

int Stream::Channels() const {
  return _file->Info().channels;
}

int Stream::SampleRate() const {
  return _file->Info().samplerate;
}

std::span<std::int16_t> Stream::Read(std::span<std::int16_t> buffer, bool loop) {
  std::array<float, kChunkSamples> decoded{};
  // Whole frames only, so that a loop cannot swap the channels.
  const std::size_t frameSamples = Channels();
  std::size_t filled = 0;
  bool rewound = false;
  while (filled + frameSamples <= buffer.size()) {
    const std::size_t wanted = std::min(decoded.size(), buffer.size() - filled) / frameSamples * frameSamples;
    const auto chunk = _file->Read(std::span(decoded).first(wanted));
    if (chunk.empty()) {
      // A file that gives nothing even from its start would loop for ever.
      if (!loop || std::exchange(rewound, true) || !_file->Rewind()) break;
      continue;
    }
    rewound = false;
    std::ranges::transform(chunk, buffer.begin() + static_cast<std::ptrdiff_t>(filled), Quantise);
    filled += chunk.size();
  }
  return buffer.first(filled);
}

std::optional<Seconds> Length(std::string_view file) {
  const SoundFile sound(file);
  if (!sound.IsPlayable()) return std::nullopt;
  return Seconds(static_cast<double>(sound.Info().frames) / sound.Info().samplerate);
}

std::optional<Pcm> Decode(std::string_view file) {
  SoundFile sound(file);
  if (!sound.IsPlayable()) return std::nullopt;
  Pcm pcm{.channels = sound.Info().channels, .sampleRate = sound.Info().samplerate};
  // Growing by steps would for a moment hold the music three times over.
  pcm.samples.reserve(std::min(sound.Info().frames, kMostReservedFrames) * pcm.channels);
  std::array<float, kChunkSamples> buffer{};
  for (auto chunk = sound.Read(buffer); !chunk.empty(); chunk = sound.Read(buffer)) {
    std::ranges::transform(chunk, std::back_inserter(pcm.samples), Quantise);
  }
  return pcm;
}

}  // namespace tavinore::SoundDecoder
