#pragma once

#include <memory>

namespace tavinore {

// The machine's first vibration motor, if it has one. Looking for it takes a moment, so this is made when the
// first vibration is wanted.
class Haptics {
 public:
  Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;
  ~Haptics();

  void Pulse();

 private:
  struct Motor;
  std::unique_ptr<Motor> _motor;
};

}  // namespace tavinore
