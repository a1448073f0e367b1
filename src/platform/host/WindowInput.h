#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/GameRun.h"
#include "platform/render/Sdl.h"

union SDL_Event;

namespace tavinore {

// Hands a window's events to the game: mouse and fingers as the one pointer, keys to the back key and the
// focused field.
class WindowInput {
 public:
  WindowInput(SDL_Window* window, GameRun& run) : _window(window), _run(run) {}

  // Everything that has happened since the last frame.
  void Poll();

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void LoseFocus();
  // Asks for the keyboard or input method only while a field wants it.
  void FollowFocusedField();
  float PixelsPerPoint() const;

  SDL_Window* _window;
  GameRun& _run;
  bool _mouseDown = false;
  std::optional<std::int64_t> _finger;
};

}  // namespace tavinore
