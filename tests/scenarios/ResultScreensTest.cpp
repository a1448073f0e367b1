/*
 * Checks the result screens after a game: the player's place on the ladder, the awards, and the
 * prompt or ad that comes after them. Finish plays a game directly through its logic and opens the
 * screen, whose chain of animations and dialogs then runs by itself. Follow lets that chain run to
 * its end, closes what it opens and returns the names in order, so a test can compare the
 * sequence. Gold is compared with sums taken from the configuration, which shows an award that is
 * missing as well as one that is paid twice. After a restart, Load must run again before the next
 * game.
 */
#include <cmath>

#include "app/config/ConfigManager.h"
#include "app/flow/SceneManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "engine/BlockGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRankManager.h"
#include "framework/ui/UIManager.h"
#include "home/collect/CollectManager.h"
#include "normal/UIGameResult.h"
#include "play/rating/StarManager.h"
#include "services/level/LevelManager.h"
#include "support/TreeEventTest.h"
#include "tree/game/TreeGameManager.h"
#include "tree/result/UITreeGameResult.h"

namespace tavinore {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
constexpr int kWholeChain = 12 * kSecond;
constexpr int kWinningScore = 20'000;
constexpr float kMiddle = 375;
constexpr std::string_view kResult = "UIGameResult";
constexpr std::string_view kTreeResult = "UITreeGameResult";

int Gold() {
  return PlayerInfoManager::Instance().GetGold();
}

// An award can list several items, so all gold entries are added up and other props are passed
// over.
int GoldIn(std::string_view award) {
  int gold = 0;
  for (const AwardItem& item : StringExtension::GetAwardItems(award)) {
    if (item.awardId == PropId::GoldId) gold += item.awardCnt;
  }
  return gold;
}

// What the levels that the player has left behind pay.
int LevelGold() {
  int gold = 0;
  // The present level is left out, as it is not finished: at level 3 the sum covers levels 1 and
  // 2, and at level 1 it is 0.
  for (int level = 1; level < LevelManager::Instance().GetNowLevel(); ++level) {
    gold += GoldIn(ConfigManager::Instance().GetLevelConfByLevel(level)->levelAward);
  }
  return gold;
}

const gameconf::GameRankTypeConfDefine& FirstLeague() {
  return GameConfigManager::Instance().GetGameRankLevelScale(1);
}

// The screen of the game before is hidden first, so that ShowUI opens it afresh and the wait
// cannot be met by the old showing. The score and the revive are entered between GameStart and
// GameEnd, while the game they belong to is running.
template <class Screen>
void Finish(Driver& game, GameLogic& logic, int score, bool watchedAd = false) {
  UIManager::Instance().HideUI<Screen>();
  logic.GameStart();
  logic.AddScore(score);
  if (watchedAd) logic.CountRevive(true);
  logic.GameEnd(true);
  UIManager::Instance().ShowUI<Screen>();
  game.WaitUntil([] { return UIManager::Instance().IsViewShow<Screen>(); });
}

// Runs the chain to its end, closing each dialog or ad that it opens. Gives their names in order.
std::string Follow(Driver& game) {
  std::string opened;
  // Always runs the full twelve seconds, even when nothing opens, so an empty answer means that
  // nothing came in that time. At most one screen is closed in each second.
  for (int second = 0; second < kWholeChain / kSecond; ++second) {
    game.Frames(kSecond);
    for (const std::string screen : {"UICollectAward", "UIAward", "UIStar", "Ad"}) {
      if (!game.IsShown(screen)) continue;
      opened += (opened.empty() ? "" : " ") + screen;
      if (screen == "Ad") {
        // An ad shows its close button only after a while. The frames spent here come on top of
        // the twelve seconds.
        game.WaitUntil([&] { return game.IsVisible("Ad", "@btn_close"); });
        game.Tap("Ad", "@btn_close");
      } else {
        UIManager::Instance().HideUI(screen);
      }
      break;
    }
  }
  return opened;
}

class ResultScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Load();
  }
  void Load() {
    game->Frames(2 * kSecond);
    const Task<> loading = SceneManager::Instance().LoadNormalGameInfo();
    // The task lives in this scope, so it is kept until the loading is done.
    game->WaitUntil([&] { return loading.IsDone(); });
  }
  void Play(int score, bool watchedAd = false) {
    Finish<UIGameResult>(*game, BlockGameManager::Instance(), score, watchedAd);
  }
  // Gives the score of the robot at a place counted from 1 with the player's own row taken out. A
  // player who scores the same is expected at that very place, ahead of the robot: RobotScore(20)
  // leads to 20th.
  static int RobotScore(int place) {
    std::vector<Player> robots = GameRankManager::Instance().GetInfo().playerList;
    std::erase_if(robots, [](const Player& row) { return row.self; });
    return robots.at(place - 1).score;
  }
  float X(std::string_view node) const { return game->Find(kResult, node).center.x; }
  // The place on the robot's card in the middle of the strip.
  std::string MiddlePlace() const {
    for (const VisibleNode& place : game->FindAll(kResult, "@txt_otherRank")) {
      if (std::abs(place.center.x - kMiddle) < 20) return *place.text;
    }
    return {};
  }
  // A positive distance drags to the right, towards first place: 300 moves the finger from x 75 to
  // 675. Fifteen drags are meant to reach the end of the strip from anywhere, so the number is not
  // a count of cards.
  void Swipe(float distance) {
    const float y = game->Find(kResult, "@es_rank").center.y;
    for (int swipe = 0; swipe < 15; ++swipe) game->Drag({kMiddle - distance, y}, {kMiddle + distance, y});
    game->Frames(kSecond);
  }
};

TEST_F(ResultScreenTest, BothShowsEndWithThePlayersCardInTheMiddleAheadOfATie) {
  // Read before any game is played. The third case scores less than this, so it earns no record
  // and the best score on the screen stays the same.
  const int best = RobotScore(20);
  struct Case {
    int score;
    std::string place;
    bool record;
  };
  for (const Case& c :
       {Case{0, "35th", false}, Case{best, "20th", true}, Case{RobotScore(31), "31st", false}}) {
    SCOPED_TRACE(c.place);
    Play(c.score);
    EXPECT_FALSE(game->IsVisible(kResult, "@img_play"));
    Follow(*game);
    ASSERT_EQ(game->FindAll(kResult, "@txt_selfRank").size(), 1u);
    EXPECT_EQ(game->Text(kResult, "@txt_selfRank"), c.place);
    EXPECT_EQ(game->Text(kResult, "@txt_selfScore"), std::to_string(c.score));
    // The glow is compared with the card and not with the middle, because it has to follow the
    // card itself.
    EXPECT_NEAR(X("@txt_selfRank"), kMiddle, 8);
    EXPECT_NEAR(X("@sp_guang/halo"), X("@txt_selfRank"), 1);
    EXPECT_EQ(game->IsVisible(kResult, "@txt_record"), c.record);
    EXPECT_TRUE(game->IsVisible(kResult, "@img_play"));
  }
  EXPECT_EQ(game->Text(kResult, "@txt_nowScore"), std::to_string(best));
}

TEST_F(ResultScreenTest, ScrollingStopsAtTheFirstAndLastPlaceAndTheGlowStaysWithThePlayer) {
  Play(RobotScore(18));
  Follow(*game);
  Swipe(300);
  EXPECT_EQ(MiddlePlace(), "1st");
  EXPECT_EQ(game->FindAll(kResult, "@img_other").size(), 3u) << "The pads show nothing.";
  // The player stands at 18th, far out of view when the strip shows first place.
  EXPECT_FALSE(game->IsVisible(kResult, "@sp_guang/halo"));
  Swipe(-300);
  EXPECT_EQ(MiddlePlace(), "35th");
}

TEST_F(ResultScreenTest, FirstPlacePaysEverythingOnceWheneverThePlayerLeaves) {
  const int startGold = Gold();
  int leagueGold = 0;
  int exp = 0;
  // Before the climb, during it, as the cards part, and never.
  for (const int frames : {1, 2 * kSecond, 7 * kSecond / 2, 0}) {
    SCOPED_TRACE(frames);
    Play(5 * kWinningScore);
    exp += 5 * kWinningScore;
    // Looked up after every game, since the league can change between them. Its gold goes into a
    // running total that the check at the end of each round compares.
    const auto& league =
        GameConfigManager::Instance().GetGameRankLevelScale(GameRankManager::Instance().GetInfo().rankLevel);
    leagueGold += GoldIn(league.rankAward);
    if (frames > 0) {
      game->Frames(frames);
      game->Tap(kResult, "@btn_home");
      game->UntilHidden(kResult);
    }
    // Only the beginning is compared, because a further level award, a rating prompt or an ad may
    // come after it.
    EXPECT_TRUE(Follow(*game).starts_with("UICollectAward UIAward UIAward"));
    EXPECT_TRUE(
        CollectManager::Instance().ExistCollectById(StringExtension::GetFirstId(league.collectAward)));
    EXPECT_EQ(LevelManager::Instance().GetInfo().nowExp, exp);
    // All rounds so far are in this sum, so an award paid a second time in a later round would
    // show up here.
    EXPECT_EQ(Gold(), startGold + leagueGold + LevelGold());
  }
}

TEST_F(ResultScreenTest, ARankAwardThatAQuitCutOffFollowsTheNextGame) {
  const int startGold = Gold();
  Play(kWinningScore);
  // One second is too short for the chain to reach its awards, so the restart cuts it off before
  // they are paid.
  game->Frames(kSecond);
  game->Restart();
  Load();
  Play(10);
  EXPECT_TRUE(Follow(*game).starts_with("UICollectAward UIAward"));
  // One more game, to show that the late award is paid once and does not come back.
  Play(10);
  Follow(*game);
  EXPECT_EQ(Gold(), startGold + GoldIn(FirstLeague().rankAward) + LevelGold());
}

TEST_F(ResultScreenTest, QuittingWhileTheLevelBarFillsKeepsTheLevelsAward) {
  const int startGold = Gold();
  Play(ConfigManager::Instance().GetExpByLevel(2));
  game->WaitUntil([] { return LevelManager::Instance().GetNowLevel() == 2; });
  // The level has risen but its dialog is not open yet, which is the moment that the restart has
  // to hit.
  ASSERT_FALSE(game->IsShown("UIAward"));
  game->Restart();
  Load();
  // If the first level paid no gold, the comparison below would prove nothing.
  ASSERT_GT(LevelGold(), 0);
  EXPECT_EQ(Gold(), startGold + LevelGold());
}

TEST_F(ResultScreenTest, AnEarlierGamesChainLeavesALaterShowingAlone) {
  // This chain is still waiting at the trophy when the next game's screen opens.
  Play(kWinningScore);
  game->Until("UICollectAward");
  // Opens the second game's screen while the first game's award dialog is still up. Closing that
  // dialog lets the old chain go on underneath the new showing.
  Play(0);
  UIManager::Instance().HideUI("UICollectAward");
  game->Until("UIAward");
  UIManager::Instance().HideUI("UIAward");
  // Looks at every frame, because the old chain might show its button or its score for a moment
  // only.
  for (int frame = 0; frame < 3 * kSecond; ++frame) {
    game->Frames(1);
    ASSERT_FALSE(game->IsVisible(kResult, "@img_play"));
    for (const VisibleNode& flying : game->FindAll(kResult, "@txt_score")) ASSERT_EQ(flying.text, "0");
  }
  EXPECT_FALSE(game->IsVisible(kResult, "@txt_record"));
}

TEST_F(ResultScreenTest, AnOpenLevelAwardHoldsTheButtonBackForTwoSeconds) {
  Play(ConfigManager::Instance().GetExpByLevel(2));
  EXPECT_EQ(game->Text(kResult, "@txt_level"), "Lv.1");
  game->Until("UIAward");
  EXPECT_EQ(game->Text(kResult, "@txt_level"), "Lv.2");
  // The dialog is left open. Ten frames short of two seconds the button must be absent, and ten
  // frames past them it must be there.
  game->Frames(2 * kSecond - 10);
  EXPECT_FALSE(game->IsVisible(kResult, "@img_play"));
  game->Frames(20);
  EXPECT_TRUE(game->IsVisible(kResult, "@img_play"));
}

TEST_F(ResultScreenTest, ARatingPromptOrAnInterstitialFollowsByTheRules) {
  // Starts the counts part of the way up, so that the rules come into force within a few games.
  SimulateConfig::Instance().HistoryGameCnt = 2;
  SimulateConfig::Instance().TableVideoAdCnt = 3;
  struct Case {
    int score;
    bool watchedAd;
    std::string follows;
  };
  const std::vector<Case> games{
      {100, false, ""},                                               // Too few games for either.
      {50, false, "UIStar"},                                          // The first prompt.
      {50, false, "Ad"},     {50, true, ""}, {100, false, "UIStar"},  // It ties the best.
      {200, false, "Ad"},                                             // That was this run's one repeat.
  };
  for (std::size_t i = 0; i < games.size(); ++i) {
    Play(games[i].score, games[i].watchedAd);
    EXPECT_EQ(Follow(*game), games[i].follows) << "Game " << i + 1;
  }

  // A new run would have its repeat prompt again and 250 beats the best score, so only the stored
  // rating can hold the prompt back.
  game->Restart();
  Load();
  StarManager::Instance().Star_Exist = 1;
  Play(250);
  EXPECT_EQ(Follow(*game), "Ad") << "Five stars end the prompts.";
}

class TreeResultScreenTest : public TreeEventTest {};

TEST_F(TreeResultScreenTest, AWeakerGameShowsThePeriodsBestAndFliesItsOwnScore) {
  const Task<> loading = SceneManager::Instance().LoadTreeGameInfo();
  game->WaitUntil([&] { return loading.IsDone(); });
  Finish<UITreeGameResult>(*game, TreeGameManager::Instance(), 2'000'000);
  Follow(*game);
  EXPECT_EQ(game->Text(kTreeResult, "@txt_selfRank"), "1st");
  EXPECT_NEAR(game->Find(kTreeResult, "@txt_selfRank").center.x, kMiddle, 8);

  // Far below the first score, so the two numbers on the screen cannot be mixed up: the flying
  // score is this game's 7, while the best stays at 2000000.
  Finish<UITreeGameResult>(*game, TreeGameManager::Instance(), 7);
  game->WaitUntil([&] { return game->IsVisible(kTreeResult, "@txt_score"); });
  EXPECT_EQ(game->Text(kTreeResult, "@txt_score"), "7");
  EXPECT_EQ(game->Text(kTreeResult, "@txt_nowScore"), "2000000");
  EXPECT_FALSE(game->IsVisible(kTreeResult, "@sp_guang/halo")) << "The player's card is out of view.";

  // Lets the rest of the chain finish, since the play button appears only at its end.
  Follow(*game);
  game->Tap(kTreeResult, "@img_play");
  game->UntilHidden(kTreeResult);
  EXPECT_TRUE(game->IsShown("UITree"));
}

}  // namespace
}  // namespace tavinore
