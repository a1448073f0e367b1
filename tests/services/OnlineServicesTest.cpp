/*
 * Runs the online services inside a started game and checks what reaches the leaderboards, the log
 * files and the saved settings, often across a restart. Tests let start-up finish, call a manager,
 * wait for its task where there is one, and then read the result from a screen, a loaded ranking
 * or the lines of a report file. Most use the local services, while two install a fake games SDK
 * to control sign-in and paging. Some act before start-up finishes on purpose, as events or
 * settings from that time are what they examine.
 */
#include <fstream>

#include "app/config/AppConfig.h"
#include "app/flow/GameManager.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/CacheManager.h"
#include "app/saved/KeyConfig.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/sdk/local/ReportFile.h"
#include "platform/sdk/local/ScoreBook.h"
#include "services/ThirdManager.h"
#include "services/online/CrashReportManager.h"
#include "services/online/GameServiceManager.h"
#include "services/online/PointManager.h"
#include "support/FakeSdks.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

using enum LeaderboardTimeSpan;
using Texts = std::vector<std::string>;
constexpr int kDay = 24 * 60 * 60;

GameServiceManager& Service() {
  return GameServiceManager::Instance();
}

class OnlineServicesTest : public GameTest {
 protected:
  void FinishStartUp() { game->Frames(Driver::kFramesPerSecond); }

  template <class T>
  T Await(Task<T> task) {
    // The task advances only while the game runs frames, so they have to pass before the result
    // can be taken.
    game->WaitUntil([&task] { return task.IsDone(); });
    return task.await_resume();
  }

  std::vector<std::int64_t> Scores(LeaderboardTimeSpan timeSpan) {
    // A failed load has no value, and value() then throws, which fails the test instead of passing
    // for an empty ranking.
    const RankInfo info = Await(Service().LoadRankScore(timeSpan, 100)).value();
    std::vector<std::int64_t> values;
    for (const LeaderboardScore& score : info.mScores) values.push_back(score.value);
    return values;
  }

  // The values of one member in the lines of a report file, those that start so.
  Texts Logged(std::string_view file, std::string_view member, std::string_view prefix = {}) const {
    Texts values;
    // A file that does not exist gives an empty list, as no line can be read from it.
    std::ifstream in(data.Path() / file);
    for (std::string line; std::getline(in, line);) {
      Json::Value::Visit(line, [&](Json::Value json) {
        if (const auto value = json.Member(member); value && value->String().starts_with(prefix))
          values.push_back(value->String());
      });
    }
    return values;
  }
};

TEST_F(OnlineServicesTest, FinishedGamesAreRankedByDayWeekAndAllTimeAcrossRuns) {
  using Values = std::vector<std::int64_t>;
  FinishStartUp();
  EXPECT_FALSE(Service().RankPower());
  GameManager::Instance().GameEnd(900, EffectGameType::None);
  // The 900 now lies three days back: outside today's ranking but inside this week's.
  game->MoveClock(3 * kDay);  // Saturday.
  Await(Service().ReportScore(300));
  Await(Service().ReportScore(500));
  EXPECT_EQ(Scores(Daily), (Values{500, 300}));
  EXPECT_EQ(Scores(Weekly), (Values{900, 500, 300}));

  game->Restart(kDay);
  FinishStartUp();
  EXPECT_TRUE(Service().RankPower());
  // The restart moves the clock on to Sunday, which already belongs to a new week. The all-time
  // list shows that the scores themselves were kept.
  EXPECT_EQ(Scores(Weekly), Values{});
  EXPECT_EQ(Scores(AllTime), (Values{900, 500, 300}));
}

// This device's service has no account, so it has no name to give: the profile stays nameless, and the
// leaderboards show the default of the language chosen now until the player names themselves.
TEST_F(OnlineServicesTest, TheLocalServiceGivesTheProfileNoNameAndItsRowsShowTheDefault) {
  FinishStartUp();
  EXPECT_FALSE(game->Pref(KeyConfig::PlayerInfo_Key));  // A new profile is kept from its first change.

  const std::string stored =
      R"({"gold":70,"name":"","head":2,"openWeekActivity":false,"game":{"gameCnt":1,"maxScore":300,"effectGameCnt":0}})";
  Prefs::SetString(KeyConfig::PlayerInfo_Key, stored);
  game->Restart();
  FinishStartUp();
  EXPECT_EQ(PlayerInfoManager::Instance().GetName(), "");
  // Loading a nameless profile must not write a default name into it, so the stored text has to be
  // unchanged to the letter.
  EXPECT_EQ(game->Pref(KeyConfig::PlayerInfo_Key), Prefs::Value(stored));

  Await(Service().ReportScore(300));
  const auto expectRows = [this](std::string_view name) {
    game->Show("Leaderboard");
    game->Frames(30);
    EXPECT_EQ(game->Text("Leaderboard", "@txt_name"), name);
    game->Show("UIGameRank");
    game->Frames(30);
    EXPECT_EQ(game->Text("UIGameRank", "@txt_name"), name);
    // Closes the ranking again, so that the next call opens it anew under the changed language or
    // name.
    game->Back();
    game->UntilHidden("UIGameRank");
  };
  expectRows("Player");
  LanguageManager::Instance().SetLanguageId(Language::ZhCN);
  expectRows("玩家");
  PlayerInfoManager::Instance().UpdateName("Zoë");
  expectRows("Zoë");
}

TEST_F(OnlineServicesTest, TheRankingsOwnRowTakesTheDefaultNameOfANewLanguage) {
  FinishStartUp();
  Await(Service().ReportScore(300));
  game->Show("UIGameRank");
  game->Frames(30);
  EXPECT_EQ(game->Text("UIGameRank", "@txt_selfName"), "Player");
  LanguageManager::Instance().SetLanguageId(Language::ZhCN);
  // The screen stays open here, so a single frame must be enough to change the name in place.
  game->Frames(1);
  EXPECT_EQ(game->Text("UIGameRank", "@txt_selfName"), "玩家");
}

TEST_F(OnlineServicesTest, AFullLeaderboardKeepsTodaysLowScoreAndItsScreenPages) {
  FinishStartUp();
  // The scores run from 100 to 10500 in steps of 100. The best hundred end at 600, so 100 to 500
  // drop out.
  for (int i = 1; i <= ScoreBook::kKeptPerSpan + 5; ++i) Service().ReportScore(100 * i);
  game->MoveClock(kDay);
  // Far too low for the all-time list, but the only score of its day, so the daily list must keep
  // it.
  Await(Service().ReportScore(7));
  const auto best = Scores(AllTime);
  ASSERT_EQ(best.size(), 100u);
  EXPECT_EQ(best.back(), 600);

  game->Show("Leaderboard");
  game->Frames(30);
  // There is no page before the first, so the best score stays on top.
  game->Tap("Leaderboard", "@btn_previous");
  EXPECT_EQ(game->Text("Leaderboard", "@txt_score"), "10500");
  game->Tap("Leaderboard", "@btn_next");
  // Seven rows fit a page, so the second starts at rank 8, and 100 rows need 15 pages.
  EXPECT_EQ(game->Text("Leaderboard", "@txt_rank"), "8");
  EXPECT_EQ(game->Text("Leaderboard", "@txt_page"), "2 / 15");
  game->Tap("Leaderboard", "@btn_day");
  game->Tap("Leaderboard", "@btn_next");
  EXPECT_EQ(game->Text("Leaderboard", "@txt_score"), "7");
  game->Tap("Leaderboard", "@btn_close");
  EXPECT_FALSE(game->IsShown("Leaderboard"));
}

TEST_F(OnlineServicesTest, ScoresAreLoadedInPagesUntilOneIsShortOrBroken) {
  auto& games = InstallSdk<CrowdedGames>(&Sdks::games);
  FinishStartUp();
  const struct {
    int players, brokenFrom;
    std::vector<int> pages;
    std::size_t rows;
  } cases[] = {{500, 500, {30, 30, 30, 10}, 100},
               {45, 500, {30, 30}, 45},
               {12, 500, {30}, 12},
               {500, 60, {30, 30, 30}, 60}};
  for (const auto& each : cases) {
    games.players = each.players;
    games.brokenFrom = each.brokenFrom;
    games.pagesAsked.clear();
    EXPECT_EQ(Scores(AllTime).size(), each.rows);
    EXPECT_EQ(games.pagesAsked, each.pages);
  }
  // With the very first page broken there is nothing to keep, and the whole load fails.
  games.brokenFrom = 0;
  EXPECT_FALSE(Await(Service().LoadRankScore(AllTime, 100)));
}

TEST_F(OnlineServicesTest, AReportNeedsASignInAndTriesItAgain) {
  auto& games = InstallSdk<CrowdedGames>(&Sdks::games);
  games.signIn = SignInStatus::Canceled;
  FinishStartUp();
  EXPECT_FALSE(Await(Service().ReportScore(10)));
  games.signIn = SignInStatus::Success;
  EXPECT_TRUE(Await(Service().ReportScore(20)));
  // Only the 20 is there: the refused 10 is not held back and sent after the later sign-in.
  EXPECT_EQ(ScoreBook("best-score").Ranking(AllTime).size(), 1u);
}

TEST_F(OnlineServicesTest, EarlyEventsWaitInOrderUpToALimit) {
  for (int i = 1; i <= 1200; ++i) PointManager::Instance().LogEvent(PointEnum::Player_Level_X, i);
  FinishStartUp();
  const Texts events = Logged("analytics.log", "event", "Player_Level");
  ASSERT_EQ(events.size(), 1000u);
  // The first thousand are kept and the last 200 dropped, not the other way round.
  EXPECT_EQ(events.back(), "Player_Level_1000");
}

TEST_F(OnlineServicesTest, ScoresAndLaunchesAreLoggedByRange) {
  game->SetNetwork(false);
  FinishStartUp();
  // A range is named after its lower bound, which is not part of it: 100 is still invalid, 101
  // counts as 100, and 100000 falls under 50000. In tree mode 100001 is the first to count as
  // 100000. The blanks after Invalid belong to the names.
  for (const int score : {100, 101, 100'000}) PointManager::Instance().LogScore(GameMode::Normal, score);
  for (const int score : {0, 100'001}) PointManager::Instance().LogScore(GameMode::Tree, score);
  EXPECT_EQ(Logged("analytics.log", "event", "Level_Sorce"),
            (Texts{"Level_Sorce_Drovi_Invalid ", "Level_Sorce_Drovi_100", "Level_Sorce_Drovi_50000",
                   "Level_Sorce_Tree_Invalid  ", "Level_Sorce_Tree_100000"}));

  game->SetNetwork(true);
  // One offline launch among one, two, three and four gives 100, 50, 33 and 25 percent. The 33 is
  // logged under 50, so a share goes to the range whose upper end it does not exceed.
  for (int i = 0; i < 3; ++i) GameManager::Instance().LoginSuccess();
  EXPECT_EQ(Logged("analytics.log", "event", "Launch_Offline"),
            (Texts{"Launch_Offline_Times", "Launch_Offline_Freq_100", "Launch_Offline_Freq_50",
                   "Launch_Offline_Freq_50", "Launch_Offline_Freq_25"}));
}

TEST_F(OnlineServicesTest, FaultsAndFeedbackAreReportedToAFileThatStaysSmall) {
  FinishStartUp();
  expectedFaults = 1;
  Log::Fault("a \"test\" fault");
  CrashReportManager::Instance().ReportException("feedback", "two\nlines");
  // Logged parses line by line, so the quotes and the line break come back whole only if each
  // report is escaped into a single line.
  EXPECT_EQ(Logged("reports.log", "message"), (Texts{"a \"test\" fault", "two\nlines"}));

  // About 100 MB in all, enough to force the log over into its old file. file_size throws for a
  // missing file, so both must exist as well as stay within the cap.
  for (int i = 0; i < 100; ++i)
    CrashReportManager::Instance().ReportException("long", std::string(1'000'000, 'x'));
  for (const char* file : {"reports.log", "reports.log.old"})
    EXPECT_LE(file_size(data.Path() / file), ReportFile::kSizeCap);
}

TEST_F(OnlineServicesTest, TheVibrationSwitchIsKept) {
  FinishStartUp();
  ThirdManager::Instance().Vibration();
  EXPECT_EQ(Device::VibrationCount(), 1);
  ThirdManager::Instance().SetShark(0);
  CacheManager::Instance().SaveShark();
  game->Restart();
  FinishStartUp();
  ThirdManager::Instance().Vibration();
  // The count starts afresh with the restart, so 0 means that the saved switch suppressed this
  // call.
  EXPECT_EQ(Device::VibrationCount(), 0);
}

TEST_F(OnlineServicesTest, ThePolicyPagesAreFilesThatABrowserCanOpen) {
  for (const std::string& url : {AppConfig::PrivacyUrl(), AppConfig::UserUrl()}) {
    ASSERT_TRUE(url.starts_with("file:///"));
    // Skipping the first two slashes leaves the third, which is the root of the absolute path.
    EXPECT_TRUE(std::filesystem::exists(url.substr(url.find("//") + 2))) << url;
  }
}

}  // namespace
}  // namespace tavinore
