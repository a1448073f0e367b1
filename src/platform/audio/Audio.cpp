/*
 * Passes calls on sources and on the audio as a whole to the global Mixer. A source owns its voice
 * on the heap, so moving the source leaves the voice at the address the mixer holds. The voice's
 * clip pointer tells whether it is in the mix, and apart from Play, a source calls on the mixer
 * only while it is set.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/assets/Assets.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Global.h"

namespace tavinore {
namespace {

constexpr float kLowestPitch = 0.01F;

}  // namespace

// A mixer stops its voices as it goes, so a source may outlive it: only a voice in the mix calls on it.
struct AudioSource::Voice : Mixer::Voice {
  Voice() = default;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice() { Stop(); }

  void Stop() {
    if (clip) Global<Mixer>().Stop(*this);
  }
  void SetPaused(bool hold) {
    if (clip) Global<Mixer>().SetPaused(*this, hold);
  }
};

AudioSource::AudioSource() : _voice(std::make_unique<Voice>()) {}
AudioSource::AudioSource(AudioSource&&) noexcept = default;
// The voice held until now is destroyed here, which takes it out of the mix.
AudioSource& AudioSource::operator=(AudioSource&&) noexcept = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play(const AudioClip& clip, bool loop, float pitch) {
  _voice->loop = loop;
  // The mixer divides by the pitch, so it must stay above zero: at 0, a 2 s clip runs as at 0.01,
  // for 200 s.
  _voice->pitch = std::max(kLowestPitch, pitch);
  Global<Mixer>().Play(*_voice, clip);
}

void AudioSource::Stop() {
  _voice->Stop();
}

void AudioSource::Pause() {
  _voice->SetPaused(true);
}

void AudioSource::Resume() {
  _voice->SetPaused(false);
}

bool AudioSource::IsPlaying() const {
  // A voice that still waits for its channel counts as playing too.
  return _voice->clip && !_voice->paused;
}

float AudioSource::Volume() const {
  return _voice->volume;
}

void AudioSource::SetVolume(float volume) {
  _voice->volume = std::clamp(volume, 0.0F, 1.0F);
  if (_voice->clip) Global<Mixer>().ApplyVolume(*_voice);
}

void Audio::Open(Output output) {
  Global<Mixer>().Open(output);
}

const AudioClip& Audio::LoadClip(std::string_view path) {
  auto& mixer = Global<Mixer>();
  const AudioClip* clip = mixer.FindClip(path);
  return clip ? *clip : mixer.AddClip(path, Assets::ReadBytes(path));
}

void Audio::Update(float seconds) {
  Global<Mixer>().Update(Seconds(seconds));
}

void Audio::SetSuspended(bool suspended) {
  Global<Mixer>().SetSuspended(suspended);
}

std::vector<float> Audio::RenderMix(Seconds length) {
  return Global<Mixer>().Render(length);
}

}  // namespace tavinore
