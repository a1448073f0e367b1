#pragma once

#include <optional>
#include <vector>

#include "platform/host/Window.h"
#include "playtest/Driver.h"

namespace tavinore {

// Draws every frame of a game as its window would, and notes what the frame cost the main thread: the input,
// the step, gathering the picture, whatever is decoded or uploaded for its first use, and handing the
// triangles to SDL. Only presenting, in which the graphics driver rasterises, is left out.
class FrameMeter {
 public:
  // The options of a game that is measured here. The meter serves one game, and must outlive it.
  Driver::Options Watching(Driver::Options options = {});
  // Forgets the frames so far.
  void Reset();
  // What was done since the last frame was not the game's work.
  void Discard();

  const std::vector<double>& Milliseconds() const { return _milliseconds; }
  int MostDrawCalls() const { return _mostDrawCalls; }

 private:
  void Measure(GameRun& run);

  // The game lays itself out for its usual size. A tiny window spares the time of filling pixels in software.
  // Presenting hands the frame to the driver, as a shown window does, so that the next frame does not start
  // its drawing.
  Window _window{{.size = Vec2{16, 16}, .offscreen = true, .handsOverFrames = true}};
  std::vector<double> _milliseconds;
  int _mostDrawCalls = 0;
  double _frameStart = 0;
};

}  // namespace tavinore
