#pragma once

#include "framework/BaseInstance.h"

namespace tavinore {

// The player's vibration switch, and whether the internet can be reached.
class ThirdManager : public BaseInstance<ThirdManager> {
 public:
  // 1 is on. CacheManager loads and saves it.
  int Shark() const { return _shark; }
  void SetShark(int shark) { _shark = shark; }
  void Vibration() const;

  bool CheckSocket() const;

 private:
  int _shark = 1;
};

}  // namespace tavinore
