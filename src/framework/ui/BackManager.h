#pragma once

#include <functional>

#include "framework/BaseInstance.h"

namespace tavinore::inline Framework {

// Hands each press of the back key to the newest shown screen that accepts it.
class BackManager : public BaseInstance<BackManager> {
 public:
  // Presses do nothing while `isBlocked` holds.
  void Init(std::function<bool()> isBlocked);
  void Back();

 private:
  std::function<bool()> _isBlocked;
};

}  // namespace tavinore::inline Framework
