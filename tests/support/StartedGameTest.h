#pragma once

#include "app/flow/InitManager.h"
#include "support/GameTest.h"

namespace tavinore {

// The game once its configuration and saved state are loaded, whatever screen it then shows.
class StartedGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WaitForStart();
  }

  void WaitForStart() {
    game->WaitUntil([] { return InitManager::Instance().InitFinish; });
    game->Frames(Driver::kFramesPerSecond);
  }
  void Restart() {
    game->Restart();
    WaitForStart();
  }
};

}  // namespace tavinore
