#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/render/BatchPainter.h"
#include "platform/scene/Node.h"

namespace tavinore {

// One run of the game, from opening the store to the last flush, whether a window or a script feeds it input
// and frames. There is one at a time, and when it is gone the process is ready for the next.
class GameRun {
 public:
  struct Settings {
    Device::Settings device;
    Vec2 screenSize;
    Audio::Output audio = Audio::Output::Device;
    std::optional<std::uint64_t> seed;
    std::optional<double> wallTime;    // In Unix seconds. With it, the wall clock moves only with the frames.
    std::function<void()> start;       // The game's entry point.
    std::function<void()> endOfFrame;  // Sees each frame's outcome before any of it can reach the disk.
  };

  // From now on SIGINT and SIGTERM end a run as Host::Quit does.
  static void QuitOnSignals();

  // Throws, with a message for the player, when the data directory cannot be used or the game cannot start.
  explicit GameRun(const Settings& settings);

  // For the next frame. Touches go straight to Pointer, and typing to the focused InputField.
  void PressBack() { _backPressed = true; }
  // The player has turned to something else, and may not come back.
  void LoseFocus();
  void Step(float seconds);
  // Gathers the present frame for a renderer.
  BatchPainter& Paint(bool premultiplied = true);
  // Serves the loads that the first screen is waiting for, each of which would wait for a frame.
  void ServeFirstLoads();
  // Those, and its picture gathered once, so that the sprites and glyphs that it shows are ready to be drawn.
  void PrepareFirstScreen();
  // The renderer's textures are gone.
  void ForgetTextures() { _painter.GetAtlas().Clear(); }

  bool IsOver() const;
  void ThrowIfFailed() const;

 private:
  // Shuts down in order, also when the start fails half way.
  struct Shutdown {
    Shutdown() = default;
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
    ~Shutdown();
  };

  void ShowNextNotice();

  Shutdown _shutdown;
  std::function<void()> _endOfFrame;
  BatchPainter _painter;
  Ref<Node> _notice;
  bool _backPressed = false;
};

}  // namespace tavinore
