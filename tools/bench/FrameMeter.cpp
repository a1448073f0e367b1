/*
 * Each frame's cost runs from the last Discard to the end of its drawing; presenting comes after
 * that reading, and the Discard that follows restarts the clock, so its time falls to no frame.
 */
#include "bench/FrameMeter.h"

#include <algorithm>

#include "bench/Report.h"

namespace tavinore {

Driver::Options FrameMeter::Watching(Driver::Options options) {
  options.afterFrame = [this](GameRun& run) { Measure(run); };
  return options;
}

void FrameMeter::Reset() {
  _milliseconds.clear();
  _mostDrawCalls = 0;
  Discard();
}

void FrameMeter::Discard() {
  _frameStart = ThreadMilliseconds();
}

void FrameMeter::Measure(GameRun& run) {
  _mostDrawCalls = std::max(_mostDrawCalls, _window.Draw(run));
  _milliseconds.push_back(ThreadMilliseconds() - _frameStart);
  _window.Present();
  Discard();
}

}  // namespace tavinore
