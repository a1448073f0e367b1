#pragma once

#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// Starts the managers in their order, beside the first screen.
class InitManager : public BaseInstance<InitManager> {
 public:
  // A step that fails is shown to the player and ends the run.
  Task<> InitAll();
  // Starts analytics and the games service, once the first screen has had a few frames to itself.
  Task<> InitGameService();

  bool InitFinish = false;
};

}  // namespace tavinore
