#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace tavinore {

// Returns a particle effect to its pool when it has played out.
class EffectCallback {
 public:
  // Also ends the looping of the view's first emitter. `path` is the one that the view was loaded from.
  static void Attach(const Ref<Node>& effect, std::string_view path);

  void operator()() const;

 private:
  EffectCallback(Ref<Node> effect, std::string_view poolPath) : _effect(std::move(effect)), path(poolPath) {}

  Ref<Node> _effect;
  std::string path;
};

}  // namespace tavinore
