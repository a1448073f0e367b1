/*
 * Keeps the list of voices in play and gives them channels on a device that opens on another
 * thread. Play lists a voice and tries to start it at once; while the device or the clip is not
 * ready, later updates try again. Update also drops the voices that have ended, as told by the
 * device for a voice with a channel and by the time left for one without. The list holds bare
 * pointers to voices that the sources own, so a voice must leave it through Stop before it is
 * destroyed.
 */
#include "platform/audio/Mixer.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/task/Async.h"

namespace tavinore {
namespace {

using Buffer = SoundDevice::Buffer;
using Channel = SoundDevice::Channel;

// Held whole, this much of the music would take 3.5 MB.
constexpr Seconds kLongestHeldWhole = 20s;

}  // namespace

Mixer::~Mixer() {
  while (!_voices.empty()) Stop(*_voices.back());
}

void Mixer::Open(Audio::Output output) {
  if (output == Audio::Output::Silent || _opened.valid()) return;
  if (output == Audio::Output::Device) SoundDevice::QuietLibraries();
  _opened = Async([output] {
    return output == Audio::Output::Device ? SoundDevice::OpenDefault()
                                           : SoundDevice::OpenLoopback(Audio::kSampleRate);
  });
  _opening = true;
  // Whoever listens to the loopback must hear the same on a slow machine.
  if (output == Audio::Output::Loopback) _opened.wait();
  AdoptOpenedDevice();
}

void Mixer::AdoptOpenedDevice() {
  if (!_opening || !IsReady(_opened)) return;
  _opening = false;
  // The future goes on owning the device; this only points at it.
  _device = _opened.get().get();
  if (_device) {
    _device->SetSuspended(_suspended);
  } else {
    Log::Write(Log::Channel::Warning, "There is no sound device; the game runs silently");
  }
}

const AudioClip* Mixer::FindClip(std::string_view path) const {
  const auto found = _clips.find(path);
  return found == _clips.end() ? nullptr : &found->second;
}

const AudioClip& Mixer::AddClip(std::string_view path, std::string file) {
  const auto length = SoundDecoder::Length(file);
  if (!length) throw AssetError(fmt::format("{} is not a sound", path));
  AudioClip clip{.length = *length};
  // Without an output there is nothing to decode.
  if (_opening || _device) {
    if (clip.length > kLongestHeldWhole) {
      clip.file = std::make_shared<const std::string>(std::move(file));
    } else {
      // The task waits for the device before it decodes, and gives None when there is no device or
      // the bytes cannot be decoded.
      clip.buffer = Async([opened = _opened, file = std::move(file)]() mutable {
        const std::string bytes = std::move(file);  // The future would keep a capture for the whole run.
        const auto& device = opened.get();
        const auto pcm = device ? SoundDecoder::Decode(bytes) : std::nullopt;
        return pcm ? device->Upload(*pcm) : Buffer::None;
      });
    }
  }
  // Voices keep pointers to clips, and a map leaves its elements in place as others are added.
  return _clips.emplace(path, std::move(clip)).first->second;
}

void Mixer::Play(Voice& voice, const AudioClip& clip) {
  // Gives back a channel still held, and keeps a replayed voice from being listed twice.
  Stop(voice);
  voice.clip = &clip;
  // A 3 s clip at pitch 1.5 runs for 2 s.
  voice.remaining = clip.length / voice.pitch;
  voice.paused = false;
  voice.waiting = clip.buffer.valid() || clip.file;
  _voices.push_back(&voice);
  TryStart(voice);
}

void Mixer::TryStart(Voice& voice) {
  const AudioClip& clip = *voice.clip;
  if (!voice.waiting || voice.paused || _opening || (!clip.file && !IsReady(clip.buffer))) return;
  bool playable = false;
  if (clip.file) {
    auto stream = _device ? SoundDecoder::Stream::Open(clip.file) : nullptr;
    playable = stream != nullptr;
    if (playable) voice.channel = _device->Start(std::move(stream), voice.loop, voice.pitch, voice.volume);
  } else {
    const Buffer buffer = clip.buffer.get();
    playable = buffer != Buffer::None;
    if (playable) voice.channel = _device->Start(buffer, voice.loop, voice.pitch, voice.volume);
  }
  // A loop is still worth starting when a channel comes free; a late effect is not.
  voice.waiting = voice.loop && playable && voice.channel == Channel::None;
}

void Mixer::Stop(Voice& voice) {
  if (voice.channel != Channel::None) _device->Release(std::exchange(voice.channel, Channel::None));
  voice.clip = nullptr;
  std::erase(_voices, &voice);
}

void Mixer::SetPaused(Voice& voice, bool paused) {
  voice.paused = paused;
  if (voice.channel != Channel::None) _device->SetPaused(voice.channel, paused);
}

void Mixer::ApplyVolume(const Voice& voice) {
  if (voice.channel != Channel::None) _device->SetVolume(voice.channel, voice.volume);
}

bool Mixer::Advance(Voice& voice, Seconds elapsed) {
  TryStart(voice);
  if (voice.channel != Channel::None) return !_device->HasEnded(voice.channel);
  // Decoding is brief and worth waiting for. A device can take seconds, and effects must not pile up for it.
  if (voice.loop || voice.paused || (voice.waiting && _device)) return true;
  // Reached by an effect whose device is still opening, or that was left without a channel. With
  // 0.5 s left and updates of 0.2 s, it ends on the third, at -0.1 s.
  voice.remaining -= elapsed;
  return voice.remaining > 0s;
}

void Mixer::Update(Seconds elapsed) {
  AdoptOpenedDevice();
  if (_suspended) return;
  if (_device) _device->Update();
  for (std::size_t i = 0; i < _voices.size();) {
    if (Advance(*_voices[i], elapsed)) {
      ++i;
    } else {
      // The next voice slides into this index, so it stays as it is.
      Stop(*_voices[i]);
    }
  }
}

void Mixer::SetSuspended(bool suspended) {
  _suspended = suspended;
  if (_device) _device->SetSuspended(suspended);
}

std::vector<float> Mixer::Render(Seconds length) {
  std::vector<float> mix(std::lround(length.count() * Audio::kSampleRate));
  if (!_device) return mix;
  for (Voice* voice : _voices) {
    // Waiting for the decoding lets the voice start in this very stretch, however slow the other
    // thread is.
    if (voice->waiting && voice->clip->buffer.valid()) voice->clip->buffer.wait();
    TryStart(*voice);
  }
  _device->Render(mix);
  // Drops the voices that ended in this stretch. As no time is passed on, those without a channel
  // lose none of theirs.
  Update(0s);
  return mix;
}

}  // namespace tavinore
