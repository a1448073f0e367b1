#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"

namespace tavinore {

// A sound of the package.
class AudioClip;

// One voice of the mix. Without a sound device it keeps its state and plays nothing.
class AudioSource {
 public:
  AudioSource();
  AudioSource(AudioSource&&) noexcept;
  AudioSource& operator=(AudioSource&&) noexcept;
  ~AudioSource();

  void Play(const AudioClip& clip, bool loop = false, float pitch = 1);
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  float Volume() const;
  void SetVolume(float volume);

 private:
  struct Voice;
  std::unique_ptr<Voice> _voice;
};

namespace Audio {

enum class Output {
  Device,    // The default device, or silence when there is none.
  Silent,    // Sources still play for the length of their clips, in game time.
  Loopback,  // The mix is made only when RenderMix asks for it.
};

inline constexpr int kSampleRate = 44100;

// Before any other call; the output is Silent otherwise.
void Open(Output output);
// Kept for the run. Throws when it is missing or is not a sound.
const AudioClip& LoadClip(std::string_view path);
// Once a frame.
void Update(float seconds);
// Holds the whole mix, as under a full-screen ad.
void SetSuspended(bool suspended);
// The next stretch of the loopback mix, in mono.
std::vector<float> RenderMix(Seconds length);

}  // namespace Audio
}  // namespace tavinore
