/*
 * Keeps a purse of what the player should hold beside what the managers say is held. SetUp takes
 * the starting balance, Expect adds awards to it, and a test can then compare `expected` with
 * Held().
 */
#pragma once

#include <map>
#include <string_view>

#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "services/props/PropManager.h"
#include "support/StartedGameTest.h"

namespace tavinore {

// The game at its home screen, for the features that hand out gold and props.
class RewardTest : public StartedGameTest {
 protected:
  static constexpr int kSecond = Driver::kFramesPerSecond;
  static constexpr double kDay = 24 * 60 * 60;

  // Counts by award id.
  using Purse = std::map<int, int>;

  void SetUp() override {
    StartedGameTest::SetUp();
    expected = Held();
  }

  void OpenFromHome(std::string_view button, std::string_view screen) {
    game->Tap("UIHome", button);
    game->Until(screen);
    game->Frames(kSecond);
  }

  static Purse Held() {
    Purse purse{{PropId::GoldId, PlayerInfoManager::Instance().GetGold()}};
    for (const int id : {PropId::BooomPropId, PropId::RefreshPropId}) {
      purse[id] = PropManager::Instance().GetPropCnt(id);
    }
    return purse;
  }
  // Changes the expectation only, not the game: an award of 5 gold with a `mult` of 2 adds 10. An
  // id that Held does not count adds a key, and the purses then differ.
  void Expect(std::string_view award, int mult = 1) {
    for (const AwardItem& item : StringExtension::GetAwardItems(award)) {
      expected[item.awardId] += mult * item.awardCnt;
    }
  }

  Purse expected;
};

}  // namespace tavinore
