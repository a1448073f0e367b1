/*
 * Checks sound effects in two ways: by asking the manager what is playing, and by measuring the
 * mixed output. Loading takes some frames, so both let the game run before they look.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "support/GameTest.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using AudioManagerTest = StartedGameTest;

TEST_F(AudioManagerTest, EffectsOverlapAndStopByPathEvenWhileLoading) {
  AudioManager& audio = AudioManager::Instance();
  // Stopped before any frame has run, so the stop must also hold back an effect that is still
  // loading.
  audio.PlayEffect(MusicConfig::Audio_WillDie, true);
  audio.StopEffect(MusicConfig::Audio_WillDie);
  for (const auto path : {MusicConfig::Audio_TimeOut, MusicConfig::Audio_TimeOut, MusicConfig::Audio_Booom}) {
    audio.PlayEffect(path, true);
  }
  game->Frames(10);
  EXPECT_FALSE(audio.CheckEffectPlay(MusicConfig::Audio_WillDie));
  EXPECT_TRUE(audio.CheckEffectPlay(MusicConfig::Audio_TimeOut));
  // One stop by path has to end both copies started above.
  audio.StopEffect(MusicConfig::Audio_TimeOut);
  EXPECT_FALSE(audio.CheckEffectPlay(MusicConfig::Audio_TimeOut));
  EXPECT_TRUE(audio.CheckEffectPlay(MusicConfig::Audio_Booom));
}

class AudioMixTest : public GameTest {
 protected:
  AudioMixTest() { options.audio = Audio::Output::Loopback; }

  float PeakOfCopies(int count) {
    // Rendering and discarding a second first keeps the remains of earlier sounds out of the
    // measured peak.
    AudioManager::Instance().StopAllSound();
    Audio::RenderMix(1s);
    for (int i = 0; i < count; ++i) AudioManager::Instance().PlayEffect(MusicConfig::Audio_Click);
    game->Frames(3);
    return std::ranges::max(Audio::RenderMix(1s));
  }
};

TEST_F(AudioMixTest, AnEffectAskedForSeveralTimesAtOnceIsNoLouder) {
  game->Show("UIHome");
  game->Frames(Driver::kFramesPerSecond);
  const float alone = PeakOfCopies(1);
  // Rules out silence, for which the comparison below would hold trivially.
  ASSERT_GT(alone, 0.05F);
  EXPECT_NEAR(PeakOfCopies(3), alone, 0.01F);
}

}  // namespace
}  // namespace tavinore
