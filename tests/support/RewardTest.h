#pragma once

#include <map>
#include <string_view>

#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/StringUtils.h"
#include "engine/guide/GuideManager.h"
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
    // A player who has been through the guide.
    SavedRecord::Save(KeyConfig::Guide_Key, GuideInfo{GuideState::Guide_End2, true}, "");
    Restart();
    expected = Held();
  }

  void Restart(double secondsAway = 0) {
    game->Restart(secondsAway);
    WaitForStart();
    game->Show("UIBottomMenu");
    game->Frames(kSecond);
  }
  void OpenFromHome(std::string_view button, std::string_view screen) {
    game->Tap("UIHome", button);
    game->Until(screen);
    game->Frames(kSecond);
  }
  void WatchAd() {
    game->Until("Ad");
    game->Frames(3 * kSecond + 10);
    game->Back();
  }

  static Purse Held() {
    Purse purse{{PropId::GoldId, PlayerInfoManager::Instance().GetGold()}};
    for (const int id : {PropId::BooomPropId, PropId::RefreshPropId}) {
      purse[id] = PropManager::Instance().GetPropCnt(id);
    }
    return purse;
  }
  void Expect(std::string_view award, int mult = 1) {
    for (const AwardItem& item : StringExtension::GetAwardItems(award)) {
      expected[item.awardId] += mult * item.awardCnt;
    }
  }

  Purse expected;
};

}  // namespace tavinore
