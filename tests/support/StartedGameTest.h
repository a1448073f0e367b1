#pragma once

#include "app/flow/InitManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "engine/guide/GuideManager.h"
#include "support/GameTest.h"

namespace tavinore {

// The game a second after its start-up has finished: the first screen is up, and the ads are loaded.
class StartedGameTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    BeforeFirstFrame();
    WaitForStart();
  }
  // The place to install other SDKs.
  virtual void BeforeFirstFrame() {}

  void WaitForStart() {
    game->WaitUntil([] { return InitManager::Instance().InitFinish; });
    game->Frames(Driver::kFramesPerSecond);
  }
  void Restart(double secondsAway = 0) {
    game->Restart(secondsAway);
    BeforeFirstFrame();
    WaitForStart();
  }

  // Closes the next ad after that long; a rewarded one pays after 3 seconds.
  void WatchAd(int seconds = 4) {
    game->Until("Ad");
    game->Frames(seconds * Driver::kFramesPerSecond);
    game->Tap("Ad", "@btn_close");
    game->UntilHidden("Ad");
  }
};

}  // namespace tavinore
