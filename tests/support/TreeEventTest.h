#pragma once

#include "app/flow/InitManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/TimeUtils.h"
#include "support/GameTest.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore {

// The game with the tree event unlocked and open, three and a half days before the period's end.
class TreeEventTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WaitForStart();
    PlayerInfoManager::Instance().SetOpenWeek(true);
    Tree().ResetData();
    Ladder().ResetData();
    Tree().UpdatePop();
  }

  static TreeManager& Tree() { return TreeManager::Instance(); }
  static TreeGameRankManager& Ladder() { return TreeGameRankManager::Instance(); }

  void WaitForStart() {
    game->WaitUntil([] { return InitManager::Instance().InitFinish; });
    game->Frames(Driver::kFramesPerSecond);
  }
  void Restart() {
    game->Restart();
    WaitForStart();
  }
  void MovePastTheEnd(std::chrono::seconds by) {
    game->MoveClock(Seconds(by).count() +
                    static_cast<double>(Tree().GetInfo().endTime - TimeUtils::GetTimeSeconds()));
  }
};

}  // namespace tavinore
