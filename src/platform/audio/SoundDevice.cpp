#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace tavinore {
namespace {

// A streamed sound has this much queued ahead of what is heard, which outlasts any stall of the thread that
// feeds it.
constexpr int kStreamBuffers = 4;
constexpr std::size_t kStreamBufferFrames = 8192;  // About 0.19 s at 44.1 kHz.
constexpr auto kFeedInterval = 40ms;
// A loopback mix is made in pieces this long, and the streams are fed between them.
constexpr std::size_t kRenderPiece = kStreamBufferFrames / 4;

// Samples are 16 bits, in one channel or two.
ALenum FormatOf(int channels) {
  return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

struct Streamed {
  std::unique_ptr<SoundDecoder::Stream> stream;
  std::array<ALuint, kStreamBuffers> buffers{};
  bool loop = false;
  bool paused = false;
  bool dry = false;  // All of it has been queued.
};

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
    if (_feeder.joinable()) {
      _feeder.request_stop();
      _feeder.join();
    }
    for (const auto& [source, streamed] : _streams) {
      alDeleteSources(1, &source);
      alDeleteBuffers(kStreamBuffers, streamed->buffers.data());
    }
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  Buffer Upload(const Pcm& pcm) override {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (buffer == 0) return Buffer::None;
    alBufferData(buffer, FormatOf(pcm.channels), pcm.samples.data(),
                 static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), pcm.sampleRate);
    const std::lock_guard lock(_buffersMutex);
    _buffers.push_back(buffer);
    return Buffer{buffer};
  }

  Channel Start(Buffer buffer, bool loop, float pitch, float volume) override {
    const ALuint source = NewSource(pitch, volume);
    if (source == 0) return Channel::None;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    return Channel{source};
  }

  Channel Start(std::unique_ptr<SoundDecoder::Stream> stream, bool loop, float pitch, float volume) override {
    const ALuint source = NewSource(pitch, volume);
    if (source == 0) return Channel::None;
    auto streamed = std::make_unique<Streamed>(Streamed{.stream = std::move(stream), .loop = loop});
    alGenBuffers(kStreamBuffers, streamed->buffers.data());
    if (streamed->buffers.back() == 0) {
      alDeleteSources(1, &source);
      return Channel::None;
    }
    const std::lock_guard lock(_streamsMutex);
    for (const ALuint buffer : streamed->buffers) {
      if (!Fill(source, *streamed, buffer)) break;
    }
    alSourcePlay(source);
    _streams.emplace(source, std::move(streamed));
    if (!_loopback && !_feeder.joinable() && !_fedByFrames) {
      try {
        _feeder = std::jthread([this](std::stop_token stop) { Feed(stop); });
      } catch (const std::system_error&) {
        _fedByFrames = true;
      }
    }
    return Channel{source};
  }

  void Update() override {
    if (_fedByFrames) FeedAll();
  }

  void SetVolume(Channel channel, float volume) override { alSourcef(Source(channel), AL_GAIN, volume); }

  void SetPaused(Channel channel, bool paused) override {
    if (const std::lock_guard lock(_streamsMutex); _streams.contains(Source(channel)))
      _streams.at(Source(channel))->paused = paused;
    if (paused) {
      alSourcePause(Source(channel));
    } else if (State(channel) == AL_PAUSED) {  // In any other state, playing would start it over.
      alSourcePlay(Source(channel));
    }
  }

  // A stream whose feeding fell behind stops, but has not ended.
  bool HasEnded(Channel channel) const override {
    if (const std::lock_guard lock(_streamsMutex); _streams.contains(Source(channel)))
      if (!_streams.at(Source(channel))->dry) return false;
    return State(channel) == AL_STOPPED;
  }

  void Release(Channel channel) override {
    const ALuint source = Source(channel);
    std::unique_ptr<Streamed> streamed;
    if (const std::lock_guard lock(_streamsMutex); _streams.contains(source)) {
      streamed = std::move(_streams.at(source));
      _streams.erase(source);
    }
    // A deleted source lets go of the buffers queued on it.
    alDeleteSources(1, &source);
    if (streamed) alDeleteBuffers(kStreamBuffers, streamed->buffers.data());
  }

  void SetSuspended(bool suspended) override {
    if (_suspended == suspended) return;
    _suspended = suspended;
    if (!_loopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
  }

  // With no thread to feed the streams, the mix feeds them itself, so that what it hears does not depend on
  // the machine's speed.
  void Render(std::span<float> mono) override {
    if (!_loopback || _suspended) return;
    while (!mono.empty()) {
      const std::span<float> piece = mono.first(std::min(mono.size(), kRenderPiece));
      FeedAll();
      alcRenderSamplesSOFT(_device, piece.data(), static_cast<ALCsizei>(piece.size()));
      mono = mono.subspan(piece.size());
    }
  }

 private:
  static ALuint NewSource(float pitch, float volume) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return 0;
    alSourcef(source, AL_PITCH, pitch);
    alSourcef(source, AL_GAIN, volume);
    return source;
  }

  // Queues the next piece of the stream in the buffer. False when the stream has run dry.
  bool Fill(ALuint source, Streamed& streamed, ALuint buffer) {
    const int channels = streamed.stream->Channels();
    _scratch.resize(kStreamBufferFrames * channels);
    const auto samples = streamed.stream->Read(_scratch, streamed.loop);
    streamed.dry = samples.empty();
    if (streamed.dry) return false;
    alBufferData(buffer, FormatOf(channels), samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 streamed.stream->SampleRate());
    alSourceQueueBuffers(source, 1, &buffer);
    return true;
  }

  // Refills the buffers that have been heard. A source that ran out before it was fed is started again.
  void Refill(ALuint source, Streamed& streamed) {
    ALint heard = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &heard);
    for (; heard > 0 && !streamed.dry; --heard) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      if (!Fill(source, streamed, buffer)) break;
    }
    if (!streamed.paused && !streamed.dry && State(Channel{source}) == AL_STOPPED) alSourcePlay(source);
  }

  void FeedAll() {
    const std::lock_guard lock(_streamsMutex);
    for (const auto& [source, streamed] : _streams) Refill(source, *streamed);
  }

  void Feed(const std::stop_token& stop) {
    std::mutex sleeping;
    std::condition_variable_any wake;
    while (!stop.stop_requested()) {
      FeedAll();
      std::unique_lock lock(sleeping);
      wake.wait_for(lock, stop, kFeedInterval, [] { return false; });
    }
  }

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
  mutable std::mutex _streamsMutex;
  std::map<ALuint, std::unique_ptr<Streamed>> _streams;
  std::vector<std::int16_t> _scratch;  // Under the streams' lock.
  std::jthread _feeder;
  bool _fedByFrames = false;  // When the system refused the feeder its thread.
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
