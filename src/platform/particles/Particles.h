#pragma once

#include <functional>

#include "platform/scene/Node.h"

namespace tavinore {

// An emitter (docs/views.md). Its particles live in its own space.
class Particles : public Node {
 public:
  // Starts this emitter and those below it from the beginning.
  void Play();
  void SetLooping(bool looping);
  // Emitting, or with particles still alive; also true while an emitter below it is.
  bool IsPlaying() const;
  // Called when IsPlaying turns false by itself.
  void OnStopped(std::function<void()> callback);

  // Drops its particles, and plays if it starts by itself.
  void Restart() override;
};

}  // namespace tavinore
