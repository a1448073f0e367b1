/*
 * Encodes a signal through libsndfile and makes Ogg output reproducible. Encode interleaves the
 * channels and writes them block by block. For Ogg, PinOggSerial then reads the finished file
 * back, gives every page a fixed serial number and recomputes the page checksums, which cover that
 * number.
 */
#include "SoundFile.h"

#include <sndfile.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>

namespace tavinore::synth {
namespace {

int FormatOf(const std::filesystem::path& path) {
  if (path.extension() == ".wav") return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  if (path.extension() == ".ogg") return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  if (path.extension() == ".mp3") return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  throw std::runtime_error("the output must end in .wav, .ogg or .mp3");
}

void Encode(const Signal& signal, const std::filesystem::path& path) {
  // The file is labelled with kFileRate whatever signal.rate says, and the frames are written as
  // they are.
  SF_INFO info{.samplerate = kFileRate,
               .channels = static_cast<int>(signal.channels.size()),
               .format = FormatOf(path)};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  double compression = 0.3;
  sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

  // In blocks, because the Vorbis encoder keeps what it is given on the stack.
  constexpr size_t kBlockSamples = 8192;
  std::vector<float> block;
  for (size_t i = 0; i < signal.Frames(); ++i) {
    for (const Samples& channel : signal.channels) block.push_back(static_cast<float>(channel[i]));
    // Tested only after a whole frame, so a block never splits one between channels. The second
    // condition flushes the shorter block at the end.
    if (block.size() < kBlockSamples && i + 1 < signal.Frames()) continue;
    if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block)) {
      throw std::runtime_error(sf_strerror(file.get()));
    }
    block.clear();
  }
}

// The CRC that Ogg prescribes: highest bit first, starting from 0, with no final inversion. The
// single byte 1 gives 0x04C11DB7.
uint32_t OggChecksum(std::span<const char> page) {
  uint32_t sum = 0;
  for (const char byte : page) {
    sum ^= static_cast<uint32_t>(static_cast<uint8_t>(byte)) << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum >> 31) * 0x04C11DB7);
  }
  return sum;
}

/// The encoder draws the stream's serial number from the clock, which would make every build differ.
void PinOggSerial(const std::filesystem::path& path) {
  constexpr size_t kSerialAt = 14;
  constexpr size_t kChecksumAt = 22;
  constexpr size_t kSegmentCountAt = 26;
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  std::vector<char> bytes(std::istreambuf_iterator<char>(file), {});
  // The cast keeps bytes above 127 from turning negative, and at() throws if a page header is
  // incomplete.
  const auto byteAt = [&](size_t at) -> size_t { return static_cast<uint8_t>(bytes.at(at)); };
  const auto store = [&](size_t at, uint32_t value) {
    // Ogg stores its numbers with the lowest byte first.
    for (size_t i = 0; i < sizeof value; ++i) bytes.at(at + i) = static_cast<char>(value >> (8 * i));
  };
  for (size_t page = 0; page < bytes.size();) {
    const size_t segments = byteAt(page + kSegmentCountAt);
    // The header ends with a table of segment sizes whose sum is the length of the body. Two
    // segments of 255 and 10 bytes make a page of 26 + 1 + 2 + 265 = 294 bytes.
    size_t size = kSegmentCountAt + 1 + segments;
    for (size_t s = 1; s <= segments; ++s) size += byteAt(page + kSegmentCountAt + s);
    if (page + size > bytes.size()) throw std::runtime_error("the ogg file was cut short");
    store(page + kSerialAt, 1);
    // The checksum is defined over the page with its own field zeroed, and must follow the change
    // of serial.
    store(page + kChecksumAt, 0);
    store(page + kChecksumAt, OggChecksum(std::span(bytes).subspan(page, size)));
    page += size;
  }
  // The length is unchanged, so overwriting from the start is enough. A file that failed to open
  // is also caught here.
  if (!file.seekp(0).write(bytes.data(), std::ssize(bytes)).flush()) {
    throw std::runtime_error("cannot rewrite the ogg file");
  }
}

}  // namespace

void WriteSoundFile(const Signal& signal, const std::filesystem::path& path) {
  Encode(signal, path);
  // Encode has closed the file by now, so its last pages are on disk.
  if (path.extension() == ".ogg") PinOggSerial(path);
}

}  // namespace tavinore::synth
