#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundDevice.h"

namespace tavinore {

// Neither a buffer nor a file is kept when the output is silent.
class AudioClip {
 public:
  Seconds length{};
  // A short clip is decoded whole, on another thread.
  std::shared_future<SoundDevice::Buffer> buffer;
  // A long one, such as the music, keeps its file and is decoded as it plays.
  std::shared_ptr<const std::string> file;
};

// What is behind AudioSource and Audio. The device opens and clips are decoded on other threads, so a voice
// may have to wait some frames for its channel. A voice that cannot have one (no device, every channel taken)
// runs for its length in game time, and the game sees no difference.
class Mixer {
 public:
  struct Voice {
    const AudioClip* clip = nullptr;  // Set for as long as it is in the mix, playing or paused.
    SoundDevice::Channel channel = SoundDevice::Channel::None;
    Seconds remaining{};  // Counts only without a channel.
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool waiting = false;  // For the device or the clip.
  };

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void Open(Audio::Output output);
  const AudioClip* FindClip(std::string_view path) const;
  // Throws AssetError when the file is not a sound.
  const AudioClip& AddClip(std::string_view path, std::string file);

  // The voice must stay at its address until it has ended or is stopped.
  void Play(Voice& voice, const AudioClip& clip);
  void Stop(Voice& voice);
  void SetPaused(Voice& voice, bool paused);
  void ApplyVolume(const Voice& voice);

  void Update(Seconds elapsed);
  void SetSuspended(bool suspended);
  std::vector<float> Render(Seconds length);

 private:
  void AdoptOpenedDevice();
  void TryStart(Voice& voice);
  // False once the voice has ended.
  bool Advance(Voice& voice, Seconds elapsed);

  std::shared_future<std::unique_ptr<SoundDevice>> _opened;
  bool _opening = false;
  SoundDevice* _device = nullptr;
  // After the device, so that the decoding threads are joined before it closes.
  std::map<std::string, AudioClip, std::less<>> _clips;
  std::vector<Voice*> _voices;
  bool _suspended = false;
};

}  // namespace tavinore
