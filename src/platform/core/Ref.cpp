/*
 * Maintains the counted Life that an object shares with its handles. It is made on first need, and
 * whichever lets go last deletes it.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

namespace tavinore {

Object::~Object() {
  if (_life) _life->alive = false;
  Release(_life);
}

// Makes a Life even when no handle exists yet, so that one taken later is dead from the start.
void Object::KillHandles() {
  if (!_life) _life = new Life;
  _life->alive = false;
}

Object::Life* Object::ShareLife() const {
  if (!_life) _life = new Life;
  ++_life->owners;
  return _life;
}

void Object::ThrowDeadHandle() {
  throw std::logic_error("use of an empty handle or of a destroyed node");
}

}  // namespace tavinore
