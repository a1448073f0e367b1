#pragma once

#include "app/flow/InitManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "engine/guide/GuideManager.h"
#include "support/GameTest.h"

namespace tavinore {

// The game of a player who is past the guide, once its configuration and saved state are loaded.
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
