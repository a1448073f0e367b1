/*
 * Puts the tree event into a known state on top of the board fixture: the week is opened, event
 * and ladder are reset, and the tip is hidden after UpdatePop.
 */
#pragma once

#include "app/profile/PlayerInfoManager.h"
#include "app/utils/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "support/BoardTest.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "tree/ui/UITreeTip.h"

namespace tavinore {

// The game with the tree event unlocked and open, three and a half days before the period's end.
class TreeEventTest : public BoardTest {
 protected:
  TreeEventTest() {
    screen = "UITreeGame";
    savedGameKey = KeyConfig::TreeGameData_Key;
  }

  void SetUp() override {
    BoardTest::SetUp();
    PlayerInfoManager::Instance().SetOpenWeek(true);
    Tree().ResetData();
    Ladder().ResetData();
    Tree().UpdatePop();
    UIManager::Instance().HideUI<UITreeTip>();
  }

  static TreeManager& Tree() { return TreeManager::Instance(); }
  static TreeGameRankManager& Ladder() { return TreeGameRankManager::Instance(); }

  // The clock moves by the time left plus `by`: with 100 seconds left and a `by` of 5 it moves
  // 105, to 5 seconds after the end.
  void MovePastTheEnd(std::chrono::seconds by) {
    game->MoveClock(Seconds(by).count() +
                    static_cast<double>(Tree().GetInfo().endTime - TimeUtils::GetTimeSeconds()));
  }
};

}  // namespace tavinore
