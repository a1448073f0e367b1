/*
 * Opens the first haptic device on construction and plays one short, fixed rumble for each pulse.
 * Without a device that can rumble, _motor stays null and a pulse does nothing.
 */
#include "platform/device/Haptics.h"

#include <SDL.h>

namespace tavinore {
namespace {

constexpr float kPulseStrength = 0.6F;
constexpr Uint32 kPulseMilliseconds = 30;

}  // namespace

struct Haptics::Motor {
  SDL_Haptic* device = nullptr;
};

Haptics::Haptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  if (device && SDL_HapticRumbleInit(device) == 0) {
    _motor = std::make_unique<Motor>(device);
    return;
  }
  // With no motor kept, the destructor returns early, so the device and the subsystem are given
  // back here.
  if (device) SDL_HapticClose(device);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

Haptics::~Haptics() {
  // Closing the window may have shut all of SDL down already.
  if (!_motor || SDL_WasInit(SDL_INIT_HAPTIC) == 0) return;
  SDL_HapticClose(_motor->device);
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Pulse() {
  if (_motor) SDL_HapticRumblePlay(_motor->device, kPulseStrength, kPulseMilliseconds);
}

}  // namespace tavinore
