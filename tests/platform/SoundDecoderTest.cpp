#include "platform/audio/SoundDecoder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tavinore {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The byte after the page that starts at `page`.
std::size_t PageEnd(const std::string& bytes, std::size_t page) {
  constexpr std::size_t kSegmentCountAt = 26;
  const std::size_t segments = static_cast<unsigned char>(bytes.at(page + kSegmentCountAt));
  std::size_t end = page + kSegmentCountAt + 1 + segments;
  for (std::size_t s = 1; s <= segments; ++s)
    end += static_cast<unsigned char>(bytes.at(page + kSegmentCountAt + s));
  return end;
}

// Learning a clip's length is done on the main thread when it is first played, and must not set up a decoder.
TEST(SoundDecoderTest, AnOggClipsLengthComesFromItsFirstAndLastPagesAlone) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAVINORE_SOUND_DIR)) {
    if (entry.path().extension() != ".ogg") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::string bytes = ReadFile(entry.path());
    const auto pcm = SoundDecoder::Decode(bytes);
    ASSERT_TRUE(pcm);
    const double decoded = static_cast<double>(pcm->samples.size()) / pcm->channels / pcm->sampleRate;
    const auto length = SoundDecoder::Length(bytes);
    ASSERT_TRUE(length);
    EXPECT_EQ(*length, Seconds(decoded));

    // Without the comment, the codebooks and the audio, nothing could be decoded: no page is left between
    // the first and the last. (The decoding library leaks what it had set up when it is given such a file.)
    const std::size_t last = bytes.rfind("OggS");
    for (std::size_t i = PageEnd(bytes, 0); i < last; ++i) bytes[i] = 0;
    ASSERT_EQ(bytes.find("OggS", PageEnd(bytes, 0)), last);
    const auto headersOnly = SoundDecoder::Length(bytes);
    ASSERT_TRUE(headersOnly);
    EXPECT_EQ(*headersOnly, Seconds(decoded));
    ++count;
  }
  EXPECT_GT(count, 5);
}

}  // namespace
}  // namespace tavinore
