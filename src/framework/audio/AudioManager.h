#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseInstance.h"
#include "platform/audio/Audio.h"
#include "platform/task/Task.h"

namespace tavinore::inline Framework {

// The looping music, and effects on a growing set of sources. Both volumes are on/off settings, and are off
// until the saved settings have been applied.
class AudioManager : public BaseInstance<AudioManager> {
 public:
  void InitSelf();

  int MusicVolume() const { return musicVolume; }
  void SetMusicVolume(int setting);
  int EffectVolume() const { return effectVolume; }
  void SetEffectVolume(int setting);

  Task<> PlayMusic(std::string musicPath);
  void PauseMusic() { bgSource.Pause(); }
  void ResumeMusic() { bgSource.Resume(); }

  // An empty path plays nothing.
  void PlayEffect(std::string_view effectPath, bool loop = false, float pitch = 1);
  void PlayEffectSync(std::string_view effectPath, bool loop = false, float pitch = 1);
  bool CheckEffectPlay(std::string_view effectPath) const;
  // How many copies of each effect are playing now.
  std::map<std::string, int> PlayingEffects() const;
  // Also stops one that is still loading.
  void StopEffect(std::string_view effectPath);
  void StopAllEffect();
  void StopAllSound();

 private:
  struct EffectSource {
    std::string name;  // The path that it played last.
    std::int64_t startFrame = 0;
    AudioSource source;
  };

  Task<> LoadAndPlay(std::string effectPath, bool loop, float pitch);
  AudioSource& GetAudioSource(std::string_view name);

  int effectVolume = 0;
  int musicVolume = 0;
  AudioSource bgSource;
  std::vector<EffectSource> effectObjList;
  std::map<std::string, TaskScope> _loadingEffects;
};

}  // namespace tavinore::inline Framework
