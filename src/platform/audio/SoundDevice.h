#pragma once

#include <memory>
#include <span>

#include "platform/audio/SoundDecoder.h"

namespace tavinore {

// An open OpenAL device, with the buffers and channels made on it. There is one at a time. Opening and
// uploading are slow and may be done on any thread.
class SoundDevice {
 public:
  enum class Buffer : unsigned { None };
  enum class Channel : unsigned { None };

  // Keeps the sound libraries from listing on standard error every device that they tried, unless
  // ALSOFT_LOGLEVEL asks for that. For the main thread, before a device is opened.
  static void QuietLibraries();
  // Both give null when there is no such device.
  static std::unique_ptr<SoundDevice> OpenDefault();
  static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

  virtual ~SoundDevice() = default;

  // It lasts as long as the device.
  virtual Buffer Upload(const Pcm& pcm) = 0;

  // None when every channel is taken.
  virtual Channel Start(Buffer buffer, bool loop, float pitch, float volume) = 0;
  // The same for a sound that is decoded as it plays, a little ahead, instead of being held whole.
  virtual Channel Start(std::unique_ptr<SoundDecoder::Stream> stream, bool loop, float pitch,
                        float volume) = 0;
  virtual void SetVolume(Channel channel, float volume) = 0;
  virtual void SetPaused(Channel channel, bool paused) = 0;
  virtual bool HasEnded(Channel channel) const = 0;
  virtual void Release(Channel channel) = 0;

  virtual void SetSuspended(bool suspended) = 0;
  // Once a frame, on the thread that plays: feeds the streams, should the system have refused a thread for
  // that.
  virtual void Update() = 0;
  // Leaves the samples alone unless this is a running loopback device.
  virtual void Render(std::span<float> mono) = 0;
};

}  // namespace tavinore
