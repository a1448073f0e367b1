#include "platform/core/Global.h"

#include <vector>

namespace tavinore {
namespace {

std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> destroyers;
  return destroyers;
}

}  // namespace

void detail::AddGlobal(void (*destroy)()) {
  Destroyers().push_back(destroy);
}

void DestroyGlobals() {
  // A destructor may bring an earlier global back; it then goes in a later turn.
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace tavinore
