/*
 * Plays a generated tone and judges the sound by the frequency and the peak of the rendered mix.
 * With the loopback output, RenderMix both returns samples and moves playback on, so a measurement
 * uses up part of the clip and counts towards its length. Without an open output, Audio::Update
 * moves playback in game time instead.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Global.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

class AudioTest : public testing::Test {
 protected:
  // The fixture's source outlives the mixer, as a manager's may.
  void TearDown() override { DestroyGlobals(); }

  // 880 Hz at half of full scale, as a wav file. One second is held whole; the long one is streamed.
  static const AudioClip& Tone() { return Tone("tone.wav", 1); }
  static const AudioClip& LongTone() { return Tone("long.wav", 25); }
  static const AudioClip& Tone(std::string_view path, long seconds) {
    std::string wav;
    const auto put = [&wav](int bytes, std::initializer_list<long> values) {
      for (const long value : values) {
        // Writes the low byte first, as the format wants: 22050 is 0x5622 and becomes 22 56.
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
      }
    };
    constexpr long kRate = 22050;
    const long samples = kRate * seconds;
    wav += "RIFF";
    // The size of what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data header, then two for each sample. One second gives 36 + 44100 = 44136.
    put(4, {36 + 2 * samples});
    wav += "WAVEfmt ";
    put(4, {16});
    put(2, {1, 1});  // PCM, mono.
    // Samples per second, then bytes per second.
    put(4, {kRate, 2 * kRate});
    put(2, {2, 16});
    wav += "data";
    put(4, {2 * samples});
    for (long i = 0; i < samples; ++i)
      put(2, {std::lround(16384 * std::sin(2 * std::numbers::pi * 880 * static_cast<double>(i) / kRate))});
    return Global<Mixer>().AddClip(path, wav);
  }

  // Counts the steps from below zero to zero or above, one for each cycle: 440 of them in half a
  // second are 880 Hz. A cycle cut off at an edge shifts that by 2 Hz, which the tolerances allow
  // for.
  static float Frequency(Seconds length) {
    const auto mix = Audio::RenderMix(length);
    float cycles = 0;
    for (std::size_t i = 1; i < mix.size(); ++i) cycles += mix[i - 1] < 0 && mix[i] >= 0 ? 1 : 0;
    return cycles / length.count();
  }

  static float Peak() {
    Audio::RenderMix(50ms);  // A change of gain is ramped.
    return std::ranges::max(Audio::RenderMix(50ms));
  }

  AudioSource source;
};

TEST_F(AudioTest, HalfThePitchIsAnOctaveLowerAndTwiceAsLong) {
  Audio::Open(Audio::Output::Loopback);
  source.Play(Tone());
  EXPECT_NEAR(Frequency(500ms), 880, 4);
  // At half the pitch the one second lasts two. After 1.9 of them it still plays, and 200 ms more
  // take it past the end.
  source.Play(Audio::LoadClip("tone.wav"), false, 0.5F);
  EXPECT_NEAR(Frequency(1900ms), 440, 4);
  EXPECT_TRUE(source.IsPlaying());
  Audio::RenderMix(200ms);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VolumePauseSuspensionAndStopAreHeard) {
  Audio::Open(Audio::Output::Loopback);
  source.Play(Tone(), true);
  // Longer than the clip, so what is measured next is there only because of the loop.
  Audio::RenderMix(1500ms);
  const float full = Peak();
  ASSERT_GT(full, 0.1F);
  source.SetVolume(0.5F);
  EXPECT_NEAR(Peak(), full / 2, 0.01F);
  source.Pause();
  EXPECT_LT(Peak(), 0.001F);
  source.Resume();
  Audio::SetSuspended(true);
  EXPECT_LT(Peak(), 0.001F);
  Audio::SetSuspended(false);
  EXPECT_NEAR(Peak(), full / 2, 0.01F);
  // Replacing the source stops the sound that the old one was playing.
  source = AudioSource();
  EXPECT_LT(Peak(), 0.001F);
}

TEST_F(AudioTest, ALoopThatFindsNoChannelStartsWhenOneComesFree) {
  Audio::Open(Audio::Output::Loopback);
  const AudioClip& tone = Tone();
  // Enough effects to leave no channel for the loop that is started after them.
  std::vector<AudioSource> crowd(400);
  for (AudioSource& effect : crowd) effect.Play(tone);
  source.Play(tone, true);
  Audio::RenderMix(1100ms);
  // The effects have ended in the mix by now; the update is where the waiting loop can get a free
  // channel.
  Audio::Update(1.1F);
  EXPECT_TRUE(std::ranges::none_of(crowd, &AudioSource::IsPlaying));
  EXPECT_NEAR(Frequency(1s), 880, 4);
}

TEST_F(AudioTest, ALongClipIsStreamedWithoutAGapAtItsLoopAndEndsWhenNotLooped) {
  Audio::Open(Audio::Output::Loopback);
  const AudioClip& tone = LongTone();
  // A clip that is streamed has its file set, so this makes sure that the test does not run on one
  // held whole.
  ASSERT_TRUE(tone.file);
  source.Play(tone, true);
  // Stops half a second before the end of the 25, so the next second lies half on each side of the
  // loop.
  Audio::RenderMix(24500ms);
  EXPECT_NEAR(Frequency(1s), 880, 4);  // Across the loop.
  const float full = Peak();
  source.Pause();
  Audio::RenderMix(1s);
  EXPECT_LT(Peak(), 0.001F);
  source.Resume();
  EXPECT_NEAR(Peak(), full, 0.01F);

  source.Play(tone);
  Audio::RenderMix(24900ms);
  EXPECT_TRUE(source.IsPlaying());
  // Only 44 cycles fit into 50 ms, and one more or less is 20 Hz, hence the wider tolerance. With
  // the 200 ms below, 25.15 seconds have passed and the clip is over.
  EXPECT_NEAR(Frequency(50ms), 880, 40);
  Audio::RenderMix(200ms);
  EXPECT_FALSE(source.IsPlaying());
}

// Opening, decoding and streaming are then done on the thread that plays.
TEST_F(AudioTest, SoundsAreHeardWhenTheSystemRefusesThreads) {
  const ThreadLimit::Refusal refusal;
  Audio::Open(Audio::Output::Loopback);
  source.Play(Tone());
  EXPECT_NEAR(Frequency(500ms), 880, 4);
  source.Play(LongTone());
  Audio::RenderMix(1s);
  EXPECT_NEAR(Frequency(1s), 880, 4);
}

TEST_F(AudioTest, WithoutOutputASourcePlaysForItsLengthInGameTime) {
  // At double pitch the clip lasts 0.5 seconds. 0.4 + 0.05 leaves it playing and another 0.1 ends
  // it; the 5 seconds of the pause do not count.
  source.Play(Tone(), false, 2);
  Audio::Update(0.4F);
  source.Pause();
  Audio::Update(5);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  Audio::Update(0.05F);
  EXPECT_TRUE(source.IsPlaying());
  Audio::Update(0.1F);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THROW(Global<Mixer>().AddClip("text.ogg", "not a sound"), AssetError);
}

}  // namespace
}  // namespace tavinore
