#include "platform/audio/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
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

// An Ogg Vorbis file tells its format in the first packet of its first page, and its length in samples as the
// position of its last page. Opening it would set up the whole decoder, codebooks and all, to learn the same.
namespace Ogg {

constexpr std::size_t kHeaderType = 5;
constexpr std::size_t kPosition = 6;
constexpr std::size_t kSerial = 14;
constexpr std::size_t kSegmentCount = 26;
constexpr std::size_t kSegments = 27;
constexpr unsigned kLastPage = 4;

std::uint64_t Number(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Where the page that starts there ends, or nothing when it is not one.
std::optional<std::size_t> PageEnd(std::string_view bytes, std::size_t page) {
  if (bytes.substr(page, 5) != std::string_view("OggS\0", 5) || page + kSegments > bytes.size()) return {};
  const std::size_t segments = static_cast<unsigned char>(bytes[page + kSegmentCount]);
  std::size_t end = page + kSegments + segments;
  if (end > bytes.size()) return {};
  for (std::size_t s = 0; s < segments; ++s) end += static_cast<unsigned char>(bytes[page + kSegments + s]);
  if (end > bytes.size()) return {};
  return end;
}

std::optional<Seconds> VorbisLength(std::string_view bytes) {
  // The identification packet: its type and name, the version, channels and sample rate.
  constexpr std::size_t kIdentification = 16;
  if (!PageEnd(bytes, 0) || bytes[kSegmentCount] == 0 ||
      static_cast<unsigned char>(bytes[kSegments]) < kIdentification) {
    return {};
  }
  const std::string_view packet = bytes.substr(kSegments + static_cast<unsigned char>(bytes[kSegmentCount]));
  if (packet.substr(0, 7) != "\x01vorbis" || Number(packet, 7, 4) != 0) return {};
  const auto channels = Number(packet, 11, 1);
  const auto rate = Number(packet, 12, 4);
  if (channels == 0 || channels > 2 || rate == 0) return {};

  // The capture pattern may also turn up inside a packet, so the last page is the one that ends the file.
  for (std::size_t page = bytes.rfind("OggS"); page != std::string_view::npos && page > 0;
       page = bytes.rfind("OggS", page - 1)) {
    if (PageEnd(bytes, page) != bytes.size()) continue;
    const auto samples = static_cast<std::int64_t>(Number(bytes, page + kPosition, 8));
    if (Number(bytes, page + kSerial, 4) != Number(bytes, kSerial, 4) ||
        !(Number(bytes, page + kHeaderType, 1) & kLastPage) || samples <= 0) {
      return {};
    }
    return Seconds(static_cast<double>(samples) / static_cast<double>(rate));
  }
  return {};
}

}  // namespace Ogg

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
  if (const auto length = Ogg::VorbisLength(file)) return length;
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
