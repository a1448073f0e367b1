#include "framework/audio/AudioManager.h"

#include "app/config/MusicConfig.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using AudioManagerTest = StartedGameTest;

TEST_F(AudioManagerTest, EffectsOverlapAndStopByPathEvenWhileLoading) {
  AudioManager& audio = AudioManager::Instance();
  audio.PlayEffect(MusicConfig::Audio_WillDie, true);
  audio.StopEffect(MusicConfig::Audio_WillDie);
  for (const auto path : {MusicConfig::Audio_TimeOut, MusicConfig::Audio_TimeOut, MusicConfig::Audio_Booom}) {
    audio.PlayEffect(path, true);
  }
  game->Frames(10);
  EXPECT_FALSE(audio.CheckEffectPlay(MusicConfig::Audio_WillDie));
  EXPECT_TRUE(audio.CheckEffectPlay(MusicConfig::Audio_TimeOut));
  audio.StopEffect(MusicConfig::Audio_TimeOut);
  EXPECT_FALSE(audio.CheckEffectPlay(MusicConfig::Audio_TimeOut));
  EXPECT_TRUE(audio.CheckEffectPlay(MusicConfig::Audio_Booom));
}

}  // namespace
}  // namespace tavinore
