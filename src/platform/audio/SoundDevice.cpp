#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace tavinore {
namespace {

// OpenAL's error flag is shared between threads, so a failure is told by the name 0 that it leaves behind.
class OpenAlDevice final : public SoundDevice {
 public:
  OpenAlDevice(ALCdevice* device, ALCcontext* context, bool loopback)
      : _device(device), _context(context), _loopback(loopback) {
    alcMakeContextCurrent(_context);
  }
  OpenAlDevice(const OpenAlDevice&) = delete;
  OpenAlDevice& operator=(const OpenAlDevice&) = delete;
  ~OpenAlDevice() override {
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  Buffer Upload(const Pcm& pcm) override {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (buffer == 0) return Buffer::None;
    alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), pcm.sampleRate);
    const std::lock_guard lock(_buffersMutex);
    _buffers.push_back(buffer);
    return Buffer{buffer};
  }

  Channel Start(Buffer buffer, bool loop, float pitch, float volume) override {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return Channel::None;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_GAIN, volume);
    alSourcePlay(source);
    return Channel{source};
  }

  void SetVolume(Channel channel, float volume) override { alSourcef(Source(channel), AL_GAIN, volume); }

  void SetPaused(Channel channel, bool paused) override {
    if (paused) {
      alSourcePause(Source(channel));
    } else if (State(channel) == AL_PAUSED) {  // In any other state, playing would start it over.
      alSourcePlay(Source(channel));
    }
  }

  bool HasEnded(Channel channel) const override { return State(channel) == AL_STOPPED; }

  void Release(Channel channel) override {
    const ALuint source = Source(channel);
    alDeleteSources(1, &source);
  }

  void SetSuspended(bool suspended) override {
    if (_suspended == suspended) return;
    _suspended = suspended;
    if (!_loopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
  }

  void Render(std::span<float> mono) override {
    if (_loopback && !_suspended)
      alcRenderSamplesSOFT(_device, mono.data(), static_cast<ALCsizei>(mono.size()));
  }

 private:
  static ALuint Source(Channel channel) { return static_cast<ALuint>(channel); }
  static ALint State(Channel channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(Source(channel), AL_SOURCE_STATE, &state);
    return state;
  }

  ALCdevice* _device;
  ALCcontext* _context;
  bool _loopback;
  bool _suspended = false;
  std::mutex _buffersMutex;
  std::vector<ALuint> _buffers;
};

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

std::unique_ptr<SoundDevice> Adopt(ALCdevice* device, const ALCint* attributes, bool loopback) {
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, attributes)) {
    return std::make_unique<OpenAlDevice>(device, context, loopback);
  }
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace

void SoundDevice::QuietLibraries() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
  // OpenAL loads ALSA only where there is one, and so do we. It stays loaded, or it would forget the handler.
  using ErrorHandler =
      void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(ErrorHandler)>(setHandler)(IgnoreAlsaError);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenDefault() {
  // Nothing is placed in space, and the headphone filter would only dull the sounds. The limiter, which is
  // off by default on some devices, catches the rare pile-up of effects.
  const auto attributes =
      std::to_array<ALCint>({ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  return Adopt(alcOpenDevice(nullptr), attributes.data(), false);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
  const auto attributes =
      std::to_array<ALCint>({ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                             ALC_FREQUENCY, sampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
  return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), true);
}

}  // namespace tavinore
