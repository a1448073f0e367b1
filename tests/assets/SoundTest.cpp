#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace tavinore {
namespace {

/// The sounds that the game loops, and the length of each file in seconds.
const std::map<std::string, double> kLoops{
    {"bgm.mp3", 80}, {"ui_warning.ogg", 0.6}, {"ui_countdown.mp3", 0.5}};

/// A rendered sound after its trip through the codec, with its channels interleaved.
struct Decoded {
  SF_INFO info{};
  std::vector<float> samples;
};

Decoded Decode(const std::string& name) {
  Decoded sound;
  SNDFILE* file = sf_open((std::filesystem::path(TAVINORE_SOUND_DIR) / name).c_str(), SFM_READ, &sound.info);
  if (file == nullptr) return sound;
  sound.samples.resize(sound.info.frames * sound.info.channels);
  sound.samples.resize(sf_read_float(file, sound.samples.data(), std::ssize(sound.samples)));
  sf_close(file);
  return sound;
}

TEST(SoundTest, EverySoundIsAudibleWithoutClippingOffsetOrClicksAtItsEnds) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TAVINORE_SOUND_DIR)) {
    const std::string name = entry.path().filename();
    SCOPED_TRACE(name);
    const std::vector<float> samples = Decode(name).samples;
    ASSERT_FALSE(samples.empty());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GT(std::max(-lowest, highest), 0.1);
    EXPECT_LT(std::max(-lowest, highest), 0.8);
    EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples), 0, 0.001);
    EXPECT_NEAR(samples.front(), 0, 0.005);
    EXPECT_NEAR(samples.back(), 0, 0.005);
    ++count;
  }
  EXPECT_GT(count, 40);
}

TEST(SoundTest, LoopsKeepTheirExactLengthAndJoinSmoothly) {
  for (const auto& [name, seconds] : kLoops) {
    SCOPED_TRACE(name);
    const auto [info, samples] = Decode(name);
    ASSERT_FALSE(samples.empty());
    // Any padding left by the codec would be heard as a stumble.
    ASSERT_EQ(std::ssize(samples), std::lround(seconds * info.samplerate) * info.channels);
    for (int channel = 0; channel < info.channels; ++channel) {
      EXPECT_NEAR(samples[channel], samples[samples.size() - info.channels + channel], 0.003);
    }
  }
}

}  // namespace
}  // namespace tavinore
