#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/GameRun.h"
#include "platform/render/Renderer.h"

namespace tavinore {

// Where a run's frames become pixels: a window on the display, or an unseen one for screenshots. It serves
// one run.
class Window {
 public:
  struct Settings {
    std::string title;
    std::optional<Vec2> size;  // Without it, the canvas's shape, as large as suits the display.
    bool offscreen = false;
    // Offscreen, each frame is handed to the driver as it is presented, as a shown window's swap does;
    // otherwise the driver may leave it for the next frame's work to start.
    bool handsOverFrames = false;
  };

  // Throws, with a message for the player, when there is no display.
  explicit Window(const Settings& settings);
  // Connecting to the graphics driver is a good part of any start, and needs none of the game. So this runs
  // `meanwhile` on another thread, with the window's size in pixels, and throws whatever either of them
  // threw. Nothing that `meanwhile` touches may be used by this thread until the window is made.
  Window(const Settings& settings, const std::function<void(Vec2 pixelSize)>& meanwhile);

  Vec2 PixelSize() const { return _renderer.PixelSize(); }
  void SetIcon(const Sprite& icon);
  // The main loop: feeds the run with input and frames until it is over. Throws if it failed.
  void Play(GameRun& run, const std::function<void()>& onPresented = [] {});
  Bitmap Capture(GameRun& run);
  // The two halves of showing a frame. The first tells how many draw calls the second will make.
  int Draw(GameRun& run);
  void Present() { _renderer.Present(); }

 private:
  struct Video {
    explicit Video(bool offscreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();

    // Scripts open one window after another, and Mesa leaks a little each time it is unloaded.
    bool keptOpen;
  };

  Video _video;
  Sdl::Owned<SDL_Window> _window;
  Renderer _renderer;
};

}  // namespace tavinore
