#include <algorithm>
#include <array>
#include <string_view>

#include "app/config/DataConfig.h"
#include "app/utils/TimeUtils.h"
#include "engine/GameConfigManager.h"
#include "framework/resources/ResManager.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "services/props/PropManager.h"
#include "support/BoardTest.h"

namespace tavinore {
namespace {

// Being stuck, and what meets it: the refresh, the revive, the surprise wheel and the pause dialog.
class GameEndTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    WaitForAds();
    PropManager::Instance().ResetData();
  }

  // The dot at the top left clears a row, after which the big square still fits nowhere.
  void EnterBeforeTheLastMove() {
    Picture picture = Crowded();
    picture[0] = ".#######";
    Enter(Staged(picture, {kDot, kBigSquare}));
  }
  void MakeTheLastMove() { game->Drop(0, {0, 0}); }

  // The dot at the top left clears a row that holds the surprise wheel.
  void EnterBeforeTheWheel() {
    Enter(Staged({".#######", "", "#"}, {kDot, kDot}));
    SurpriseLuckyManager::Instance().surpriseBlock = Block{0, 3};
  }
  // Collects it, and closes its dialog without a spin.
  void CollectTheWheelAndPassItUp() {
    game->Drop(0, {0, 0});
    game->Until("UISurpriseLucky");
    game->Frames(kSecond);
    game->Tap("UISurpriseLucky", "@btn_close");
    game->UntilHidden("UISurpriseLucky");
  }

  // The real tables always deal something that fits, and a revive makes room for any of their shapes. In
  // these, every shape needs two opposite corners of the board.
  void StretchAllShapes() {
    const auto stretch = []() -> Task<> {
      auto tables = Json::ToObject<gameconf::GameConfig>(
          co_await ResManager::Instance().LoadTextAsync(std::string(DataConfig::Game_Config_Path)));
      for (auto& shape : tables.BlockConf) {
        const auto isTaught = [&shape](const auto& step) {
          return GuideManager::GroupOf(step).id == shape.Id;
        };
        if (std::ranges::none_of(tables.GuideConf, isTaught)) shape.Coordinate = "0,7;7,0";
      }
      GameConfigManager::Instance().LoadConfig(Json::ToJson(tables));
    };
    game->Show(screen);
    Leave();
    const Task<> stretching = stretch();
    game->WaitUntil([&stretching] { return stretching.IsDone(); });
  }
};

TEST_F(GameEndTest, TheEndTestFollowsARefreshAndARevive) {
  StretchAllShapes();
  PropManager::Instance().AddPropCnt(PropId::RefreshPropId, 1);
  // A freeze lets the game be entered although nothing fits; it is called off before the refresh.
  Enter(Frozen(Staged(Crowded(), {kDot}), 1));
  BoardScreen::Shown()->Logic().EndFreeze();
  game->Tap(screen, "@img_refresh");
  game->Until("UIGameDie");
  game->Back();
  game->Until("UIGameResult");
  game->Back();
  game->UntilHidden(screen);

  PropManager::Instance().AddPropCnt(PropId::BooomPropId, 1);
  Enter(Staged(Crowded(), {kDot}));
  AcceptRevive();
  game->UntilHidden("UIGameDie");
  game->WaitUntil([this] { return game->IsShown("UIGameDie") || game->IsShown("UIGameResult"); });
}

TEST_F(GameEndTest, AnAdLongerThanTheCountdownStillRevives) {
  Enter(Staged(Crowded(), {kBigSquare}));
  const int blocks = BlockCount();
  AcceptRevive();
  WatchAd(20);
  game->UntilHidden("UIGameDie");
  EXPECT_EQ(Stored().videoCnt, 1);
  EXPECT_EQ(Stored().reviveCnt, 1);
  Rest();
  EXPECT_EQ(BlockCount(), blocks - 20);
  game->Drop(0, {2, 2});
  EXPECT_EQ(game->Game().data.nowScore, 9);
}

TEST_F(GameEndTest, ACardPaysForTheReviveInPlaceOfTheAd) {
  PropManager::Instance().AddPropCnt(PropId::BooomPropId, 1);
  Enter(Staged(Crowded(), {kBigSquare}));
  const int blocks = BlockCount();
  ReviveWithTheCard();
  Rest();
  EXPECT_EQ(game->Game().state, GameState::InGame);
  EXPECT_EQ(BlockCount(), blocks - 20);
}

TEST_F(GameEndTest, OfflineOrWithoutAnAdTheGameEndsAlsoForAPlayerWithCards) {
  PropManager::Instance().AddPropCnt(PropId::BooomPropId, 2);
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "without an ad");
    game->SetNetwork(!offline);
    LocalAds::SetMode(offline ? LocalAds::Mode::Fill : LocalAds::Mode::None);
    Enter(Staged(Crowded(), {kBigSquare}));
    EXPECT_EQ(game->Game().state, GameState::Wait_Start);
    game->Until("UIGameResult");
    EXPECT_FALSE(game->IsShown("UIGameDie"));
    Restart();
  }
  EXPECT_EQ(PropManager::Instance().GetPropCnt(PropId::BooomPropId), 2);
}

TEST_F(GameEndTest, NoReviveIsOfferedBeyondTheLimit) {
  GameData staged = Staged(Crowded(), {kBigSquare});
  staged.reviveCnt = 1000;
  Enter(staged);
  EXPECT_EQ(game->Game().state, GameState::Wait_Start);
}

TEST_F(GameEndTest, TheOfferWaitsWhileTheGameIsPaused) {
  EnterBeforeTheLastMove();
  MakeTheLastMove();
  game->Tap(screen, "@btn_set");
  game->Frames(15 * kSecond);
  EXPECT_TRUE(Stored().start);
  game->Tap("UIGamePause", "@btn_close");
  game->Until("UIGameDie");
}

TEST_F(GameEndTest, TheWheelHoldsPlayUntilItsDialogIsUp) {
  EnterBeforeTheWheel();
  game->Drop(0, {0, 0});
  game->Frames(kSecond / 2);
  EXPECT_EQ(game->Game().state, GameState::Wait_Animation);
  game->Until("UISurpriseLucky");
  game->Frames(2);
  EXPECT_EQ(game->Game().state, GameState::InGame);
  EXPECT_TRUE(game->IsVisible(screen, "@btn_lucky"));
}

// The wheel's window belongs to the day on which it opened, and so does its spin: the next day has its own.
TEST_F(GameEndTest, AWheelWonBeforeMidnightAndSpunAfterItLeavesTheNextDayItsOwn) {
  SurpriseLuckyManager& wheel = SurpriseLuckyManager::Instance();
  WaitForAds(VideoAwardLevel::High);
  EnterBeforeTheWheel();
  game->MoveClock(static_cast<double>(TimeUtils::GetTorrowTime() - 30) -
                  static_cast<double>(TimeUtils::GetTimeMilliSeconds()) / 1000);
  const std::string triggerDay = "SurpriseLucky_Key_" + TimeUtils::GetNowDayKey();
  CollectTheWheelAndPassItUp();

  game->MoveClock(60);
  game->Frames(kSecond);
  const std::string nextDay = "SurpriseLucky_Key_" + TimeUtils::GetNowDayKey();
  ASSERT_NE(triggerDay, nextDay);
  // As the first move of another game would, while the window is still open.
  wheel.CanTrigger();
  game->Frames(kSecond);
  game->Tap(screen, "@btn_lucky");
  game->Until("UISurpriseLucky");
  game->Frames(kSecond);
  game->Tap("UISurpriseLucky", "@img_video");
  WatchAd();
  game->Until("UIAward");
  EXPECT_FALSE(wheel.ExistLuckyTime());
  EXPECT_EQ(game->Pref(triggerDay), Prefs::Value(R"({"canLucky":false,"endTime":0})"));

  WaitForAds(VideoAwardLevel::High);
  wheel.GameStart();
  for (int step = 0; step < 20; ++step) wheel.AddStep();
  EXPECT_TRUE(wheel.CanTrigger());
  EXPECT_EQ(game->Pref(nextDay), Prefs::Value(R"({"canLucky":true,"endTime":0})"));
}

// A clock put back to before the wheel was won, or a zone far to the west, ends the wheel's window: its
// button goes, and the day check that the window held back takes the day that the clock shows. Put back by
// less, the window runs on.
TEST_F(GameEndTest, AClockPutBackToBeforeTheWheelWasWonEndsItsWindow) {
  constexpr double kDay = 24 * 60 * 60;
  SurpriseLuckyManager& wheel = SurpriseLuckyManager::Instance();
  struct Change {
    std::string_view what;
    double back;  // Seconds.
    const char* zoneBefore;
    const char* zoneAfter;
    bool open;
  };
  // Samoa has moved a day to the east since 1970 and American Samoa has not, so going there puts the stamps a
  // day back.
  const std::array<Change, 3> changes{{
      {"half a minute back", 30, nullptr, nullptr, true},
      {"a day back", kDay, nullptr, nullptr, false},
      {"a day to the west", 0, "Pacific/Apia", "Pacific/Pago_Pago", false},
  }};
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    if (change.zoneBefore) SetTimeZone(change.zoneBefore);
    EnterBeforeTheWheel();
    CollectTheWheelAndPassItUp();
    game->MoveClock(60);
    game->Frames(kSecond);
    ASSERT_TRUE(game->IsVisible(screen, "@btn_lucky"));

    game->MoveClock(-change.back);
    if (change.zoneAfter) SetTimeZone(change.zoneAfter);
    game->Frames(2 * kSecond);
    EXPECT_EQ(wheel.ExistLuckyTime(), change.open);
    EXPECT_EQ(game->IsVisible(screen, "@btn_lucky"), change.open);
    // As the next move of another game would.
    wheel.CanTrigger();
    EXPECT_FALSE(wheel.CheckLuckyDataExpired());
    Leave();
  }
}

TEST_F(GameEndTest, AWheelCollectedByTheLastMoveWaitsForTheRevive) {
  PropManager::Instance().AddPropCnt(PropId::BooomPropId, 1);
  EnterBeforeTheLastMove();
  SurpriseLuckyManager::Instance().surpriseBlock = Block{0, 3};
  MakeTheLastMove();
  game->Until("UIGameDie");
  game->Frames(2 * kSecond);
  EXPECT_EQ(game->Game().state, GameState::Wait_Revive);
  EXPECT_FALSE(game->IsShown("UISurpriseLucky"));
  AcceptRevive();
  game->Until("UISurpriseLucky");
  Rest();
  EXPECT_EQ(game->Game().state, GameState::InGame);
}

TEST_F(GameEndTest, TheWheelNeverBringsAnEndedGameBack) {
  EnterBeforeTheLastMove();
  SurpriseLuckyManager::Instance().surpriseBlock = Block{0, 3};
  MakeTheLastMove();
  game->Until("UIGameDie");
  game->Back();
  game->Until("UIGameResult");
  EXPECT_EQ(game->Game().state, GameState::Wait_Start);
  EXPECT_FALSE(game->IsShown("UISurpriseLucky"));
}

TEST_F(GameEndTest, AMoveThatGetsStuckAsTheWheelOpensIsStillTested) {
  Picture picture = Crowded();
  picture[0] = ".#######";
  Enter(Staged(picture, {kDot, kDot, kBigSquare}));
  SurpriseLuckyManager::Instance().surpriseBlock = Block{0, 3};
  game->Drop(0, {0, 0});
  game->Drop(1, {1, 1});
  game->WaitUntil([this] { return game->IsShown("UIGameDie") || game->IsShown("UISurpriseLucky"); });
  game->Frames(kSecond);
  if (game->IsShown("UISurpriseLucky")) game->Tap("UISurpriseLucky", "@btn_close");
  game->Until("UIGameResult", 20 * kSecond);
}

TEST_F(GameEndTest, ThePauseDialogsLeaderboardButtonOpensTheServicesScreen) {
  Enter(Staged({}, {kDot}));
  FromPause("@img_rank");
  game->Until("Leaderboard");
  EXPECT_TRUE(game->IsShown("UIGamePause"));
}

}  // namespace
}  // namespace tavinore
