/*
 * Walks through the screens around the tree event: pouring water, claiming stages, the rules, the
 * introduction of a new period, its end and its awards. The tests enter from the home screen, move
 * the clock or switch the network, and compare what the screens show with the managers and the
 * stored preferences. A separate fixture starts without the event and unlocks it through normal
 * games.
 */
#include "app/config/ConfigManager.h"
#include "app/config/GameSimulateConfig.h"
#include "app/flow/GameManager.h"
#include "app/flow/SceneManager.h"
#include "support/TreeEventTest.h"

namespace tavinore {
namespace {

class TreeScreensTest : public TreeEventTest {
 protected:
  // Goes through the home screen each time, so it also works when the tree or another screen is
  // already open.
  void EnterTree() {
    SceneManager::Instance().GoHome();
    game->Until("UIHome");
    SceneManager::Instance().HomeToTree();
    game->Until("UITree");
  }
  // Waits up to eleven seconds because notices and awards may come up with a delay, then one more
  // second so that the screen can take a tap.
  void Settle(std::string_view screen) {
    game->Until(screen, 11 * kSecond);
    game->Frames(kSecond);
  }
  static int Gold() { return PlayerInfoManager::Instance().GetGold(); }
};

TEST_F(TreeScreensTest, TheButtonPoursThenClaimsThenPlays) {
  const int target = ConfigManager::Instance().GetTreeTargetByLevel(1);
  // The surplus of 30 shows how the water is split. With a target of 100, the first pour takes 100
  // of the 130 and leaves 30 banked, and claiming the stage then pours these into the next one,
  // for 130 in all.
  Tree().PushWater(target + 30);
  EnterTree();
  EXPECT_EQ(game->Text("UITree", "@txt_time"), "3d 11h");

  game->Tap("UITree", "@img_play");
  game->Frames(kSecond);
  game->Tap("UITree", "@img_play");
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 30) << "A tap during the pour does nothing.";
  game->WaitUntil([&] { return game->IsVisible("UITree", "@go_claim"); });
  // The stage is full, yet the label already counts toward the next one, into which nothing has
  // been poured.
  EXPECT_EQ(game->Text("UITree", "@txt_process"), "0%");

  const int gold = Gold();
  game->Tap("UITree", "@img_play");
  game->Until("UIBoxAward");
  EXPECT_GT(Gold(), gold);
  EXPECT_EQ(Tree().GetInfo().waterCnt, target + 30);
  EXPECT_TRUE(game->IsVisible("UITree", "@go_play"));
}

TEST_F(TreeScreensTest, LeavingDuringAPourKeepsTheWaterAndLeavesNoCanBehind) {
  Tree().PushWater(37);
  EnterTree();
  game->Tap("UITree", "@img_play");
  game->Frames(kSecond);
  EXPECT_TRUE(game->IsVisible("UITree", "can"));
  // The can is still in the air here. The water must be booked all the same, and coming back must
  // find no leftover node in the effect layer.
  game->Back();
  game->UntilHidden("UITree");

  EnterTree();
  EXPECT_EQ(game->Text("UITree", "@txt_process"), "37%");
  EXPECT_EQ(game->Find("UITree", "@go_effect").node->ChildCount(), 0);
}

TEST_F(TreeScreensTest, TheRobotsCatchUpOnlyOnline) {
  // Taken before the clock moves, since the ranking is compared as stored text. Two days give the
  // robots something to catch up on.
  const auto saved = game->Pref("TreeGameRank_Key");
  game->MoveClock(2 * 24 * 3600);
  game->SetNetwork(false);
  EnterTree();
  EXPECT_EQ(game->Pref("TreeGameRank_Key"), saved);
  game->Tap("UITree", "@btn_back");
  game->SetNetwork(true);
  EnterTree();
  EXPECT_NE(game->Pref("TreeGameRank_Key"), saved);
}

TEST_F(TreeScreensTest, ANewPeriodIsIntroducedOnceAndEnteredOnlyOnline) {
  SceneManager::Instance().GoHome();
  game->Until("UIHome");
  // Clearing the event's data while the home screen is open makes the period count as new, which
  // brings up the tip.
  Tree().ResetData();
  Settle("UITreeTip");
  game->SetNetwork(false);
  game->Tap("UITreeTip", "@img_play");
  Settle("UINoWeb");
  game->SetNetwork(true);
  game->Tap("UINoWeb", "@img_ok");
  // The refused attempt leaves the tip open beneath the notice, so it can be tapped again once the
  // network is back.
  game->Tap("UITreeTip", "@img_play");
  game->Until("UITree");
  EXPECT_FALSE(game->IsShown("UITreeTip"));

  game->Back();
  Settle("UIHome");
  // Returning home must not bring the tip up a second time.
  EXPECT_FALSE(game->IsShown("UITreeTip"));
}

TEST_F(TreeScreensTest, TheRulesTurnByArrowsAndDots) {
  EnterTree();
  game->Tap("UITree", "@btn_rule");
  Settle("UITreeRule");
  const std::string firstPage = game->Text("UITreeRule", "@txt_content");
  EXPECT_FALSE(game->IsVisible("UITreeRule", "@btn_previous"));
  // The next arrow vanishes on the page of the third dot, so that page is the last. Two steps back
  // from it must end at the first.
  game->Tap("UITreeRule", "dot_3");
  EXPECT_FALSE(game->IsVisible("UITreeRule", "@btn_next"));
  game->Tap("UITreeRule", "@btn_previous");
  game->Tap("UITreeRule", "@btn_previous");
  EXPECT_EQ(game->Text("UITreeRule", "@txt_content"), firstPage);
}

TEST_F(TreeScreensTest, TheEndOfAPeriodLeadsHomeAndTheBackKeyClaimsItsAward) {
  // A finished game gives the period a score before it ends.
  GameManager::Instance().TreeGameEnd(500'000);
  EnterTree();
  const int gold = Gold();
  MovePastTheEnd(1min);
  Settle("UITreeExpired");
  // The back key must neither close the notice nor reach through it to the award. Only after the
  // notice is confirmed does the same key claim.
  game->Back();
  EXPECT_EQ(Gold(), gold) << "The award lies under the notice.";
  game->Tap("UITreeExpired", "@img_ok");
  game->UntilHidden("UITreeExpired");
  EXPECT_TRUE(game->IsShown("UIHome"));
  EXPECT_FALSE(game->IsShown("UITree"));

  game->Back();
  game->Until("UIBoxAward");
  EXPECT_GT(Gold(), gold);
}

TEST_F(TreeScreensTest, APeriodThatEndsDuringAGameDiscardsItAndItsDialogs) {
  EnterTree();
  game->Tap("UITree", "@img_play");
  Settle("UITreeGame");
  game->Drop(0, {0, 0});
  game->Frames(kSecond);
  // There has to be a stored game first, or its removal below would prove nothing.
  ASSERT_NE(Prefs::GetString("TreeGameData_Key"), "");
  // An open dialog over the game must go together with it.
  game->Show("UIGamePause");

  MovePastTheEnd(7h);
  Settle("UITreeExpired");
  game->Tap("UITreeExpired", "@img_ok");
  Settle("UITree");
  EXPECT_FALSE(game->IsShown("UITreeGame"));
  EXPECT_FALSE(game->IsShown("UIGamePause"));
  EXPECT_EQ(Prefs::GetString("TreeGameData_Key"), "");
  game->Tap("UITreeAward", "@img_claim");
  game->Until("UIAward");
}

TEST_F(TreeScreensTest, ALostConnectionInterruptsOnlyATreeGame) {
  EnterTree();
  game->SetNetwork(false);
  // Longer than the wait within which a running game reports the loss, so the tree screen on its
  // own is shown to tolerate it.
  game->Frames(31 * kSecond);
  EXPECT_FALSE(game->IsShown("UINoWeb"));
  game->Tap("UITree", "@img_play");
  game->Until("UINoWeb", 31 * kSecond);
}

TEST_F(TreeScreensTest, UnclaimedAwardsOutliveARestartAndALaterPeriod) {
  // Each round lets a period end and restarts without claiming, so two awards pile up. The second
  // loop claims them one after the other, and each has to pay.
  for (int period = 0; period < 2; ++period) {
    MovePastTheEnd(1min);
    Restart();
    Settle("UITreeAward");
  }
  for (int period = 0; period < 2; ++period) {
    const int gold = Gold();
    Settle("UITreeAward");
    game->Tap("UITreeAward", "@img_claim");
    Settle("UIAward");
    EXPECT_GT(Gold(), gold);
    game->Back();
  }
  Restart();
  EXPECT_FALSE(game->IsShown("UITreeAward"));
}

class TreeUnlockTest : public StartedGameTest {};

TEST_F(TreeUnlockTest, EnoughNormalGamesOpenTheEventOnTheNextDay) {
  SceneManager::Instance().LoadNormalGameInfo();
  game->Frames(Driver::kFramesPerSecond);
  const GameSimulateConfig& unlock = GameSimulateConfig::Instance();
  for (int played = 0; played < unlock.OpenWeekGameCnt; ++played) {
    // Checked before each game, so the rank must stay at zero until the last required game has
    // ended.
    EXPECT_EQ(TreeGameRankManager::Instance().GetSelfRank(), 0);
    GameManager::Instance().GameEnd(unlock.OpenWeekMaxScore, EffectGameType::None);
  }
  EXPECT_GT(TreeGameRankManager::Instance().GetSelfRank(), 1);
  EXPECT_FALSE(TreeManager::Instance().IsOpen());

  // Half a day is enough to reach the next calendar day from the fixture's starting time.
  game->Restart(12 * 3600);
  game->Until("UITreeTip");
}

TEST_F(TreeScreensTest, TheTipOfAnEventThatHasClosedLeadsHome) {
  game->Show("UITreeTip");
  game->Frames(Driver::kFramesPerSecond);
  // Putting the clock back by thirty days closes the event while its tip is still open, so the
  // button must lead home instead of into the tree.
  game->MoveClock(-30 * 24 * 3600);
  game->Tap("UITreeTip", "@img_play");
  game->Frames(Driver::kFramesPerSecond);
  EXPECT_FALSE(game->IsShown("UITree"));
  EXPECT_TRUE(game->IsShown("UIHome"));
}

}  // namespace
}  // namespace tavinore
