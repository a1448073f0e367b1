/*
 * Plays one music track and any number of effects at once. An effect is loaded by a task kept
 * under its path, then takes an idle source or a new one. The sources are never removed, so their
 * number follows the largest number of effects that played together. Volume settings act as
 * switches through Gain.
 */
#include "framework/audio/AudioManager.h"

#include <algorithm>

#include "framework/FrameworkConfig.h"
#include "framework/resources/ResManager.h"

namespace tavinore::inline Framework {
namespace {

constexpr float kMusicLevel = 0.6F;

// Any positive setting means full gain, so 1 and 100 sound the same.
float Gain(int setting) {
  return setting > 0 ? 1 : 0;
}

}  // namespace

void AudioManager::InitSelf() {
  effectObjList.resize(FrameworkConfig::EffectObjInitCnt);
  SetMusicVolume(musicVolume);
}

void AudioManager::SetMusicVolume(int setting) {
  musicVolume = setting;
  bgSource.SetVolume(Gain(setting) * kMusicLevel);
}

void AudioManager::SetEffectVolume(int setting) {
  effectVolume = setting;
  for (EffectSource& effect : effectObjList) effect.source.SetVolume(Gain(setting));
}

Task<> AudioManager::PlayMusic(std::string musicPath) {
  bgSource.Play(*co_await ResManager::Instance().LoadClipAsync(musicPath), true);
}

void AudioManager::PlayEffect(std::string_view effectPath, bool loop, float pitch) {
  if (effectPath.empty()) return;
  const std::string path(effectPath);
  // Kept by path, so that StopEffect can drop a load before it makes a sound.
  _loadingEffects[path].Start(LoadAndPlay(path, loop, pitch));
}

Task<> AudioManager::LoadAndPlay(std::string effectPath, bool loop, float pitch) {
  const AudioClip* clip = co_await ResManager::Instance().LoadClipAsync(effectPath);
  // Copies that start together would add up to one sound, several times as loud.
  const bool justStarted = std::ranges::any_of(effectObjList, [&effectPath](const EffectSource& effect) {
    return effect.name == effectPath && effect.startFrame == Clock::FrameCount() && effect.source.IsPlaying();
  });
  // Checked after the load, since what counts is the frame in which the sound starts, not the one
  // in which it was asked for.
  if (!justStarted) GetAudioSource(effectPath).Play(*clip, loop, pitch);
}

// Loads within the call and skips the check for copies started in the same frame.
void AudioManager::PlayEffectSync(std::string_view effectPath, bool loop, float pitch) {
  if (!effectPath.empty()) GetAudioSource(effectPath).Play(Audio::LoadClip(effectPath), loop, pitch);
}

// The reference points into a vector that may grow at the next call, so use it at once and do not
// keep it.
AudioSource& AudioManager::GetAudioSource(std::string_view name) {
  const auto idle =
      std::ranges::find_if(effectObjList, [](const auto& effect) { return !effect.source.IsPlaying(); });
  EffectSource& effect = idle != effectObjList.end() ? *idle : effectObjList.emplace_back();
  effect.name = name;
  effect.startFrame = Clock::FrameCount();
  // SetEffectVolume reaches only the sources that exist at the time, so a new one needs the
  // setting here.
  effect.source.SetVolume(Gain(effectVolume));
  return effect.source;
}

bool AudioManager::CheckEffectPlay(std::string_view effectPath) const {
  return std::ranges::any_of(effectObjList, [effectPath](const auto& effect) {
    // The name alone proves nothing, because a source keeps its last path after it falls silent.
    return effect.name == effectPath && effect.source.IsPlaying();
  });
}

std::map<std::string, int> AudioManager::PlayingEffects() const {
  std::map<std::string, int> playing;
  for (const EffectSource& effect : effectObjList) {
    if (effect.source.IsPlaying()) ++playing[effect.name];
  }
  return playing;
}

void AudioManager::StopEffect(std::string_view effectPath) {
  // Drops the pending load first; otherwise the effect could still start after its sources were
  // stopped.
  _loadingEffects.erase(std::string(effectPath));
  for (EffectSource& effect : effectObjList) {
    if (effect.name == effectPath) effect.source.Stop();
  }
}

void AudioManager::StopAllEffect() {
  _loadingEffects.clear();
  for (EffectSource& effect : effectObjList) effect.source.Stop();
}

void AudioManager::StopAllSound() {
  StopAllEffect();
  // The music is only paused, so ResumeMusic can bring it back.
  PauseMusic();
}

}  // namespace tavinore::inline Framework
