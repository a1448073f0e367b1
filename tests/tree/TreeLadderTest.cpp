/*
 * Checks the ladder of robots around the player: which are seen, how ties are ranked, how they
 * catch up after a long absence, and which tables are refused. Time is moved by hand, and the
 * robots' steps follow from it. The last test needs no game, as it loads tables straight into a
 * config manager of its own.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>

#include "app/flow/GameManager.h"
#include "app/saved/KeyConfig.h"
#include "support/TreeEventTest.h"

namespace tavinore {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

class TreeLadderTest : public TreeEventTest {};

TEST_F(TreeLadderTest, RobotsOfLaterWavesHoldTheirPlacesUnseen) {
  // A new player's rank counts the robots not yet seen too, so it equals the number of places.
  const int places = Ladder().GetSelfRank();
  MovePastTheEnd(6h);
  Tree().CheckExpired();
  EXPECT_EQ(Ladder().GetSelfRank(), places);
  EXPECT_LT(Ladder().GetScoreRank(0), places);
  // A score of 0 ranks below each visible robot, so its rank is also the length of the visible
  // list, with the player in it.
  EXPECT_EQ(std::ssize(Ladder().GetVisiblePlayers()), Ladder().GetScoreRank(0));
  game->MoveClock(18 * kHour);
  EXPECT_EQ(Ladder().GetScoreRank(0), places);
}

TEST_F(TreeLadderTest, ThePlayerWinsATieAndEndsTheShortList) {
  const int best = Ladder().GetVisiblePlayers().front().score;
  GameManager::Instance().TreeGameEnd(best);
  EXPECT_EQ(Ladder().GetSelfRank(), 1);
  EXPECT_EQ(Ladder().GetScoreRank(best), 1);
  // Both the player and the robot that was tied stand above this score.
  EXPECT_GE(Ladder().GetScoreRank(best - 1), 3);

  const std::vector<TreePlayer> list = Ladder().GetTreePlayerList();
  ASSERT_EQ(list.size(), 35U);
  EXPECT_EQ(list.front().score, best);
  // The player leads the ladder here, and still the short list closes with the player's own row.
  EXPECT_TRUE(list.back().self);
}

TEST_F(TreeLadderTest, CatchingUpTakesEveryStepThatIsDueWithinTheDailyLimit) {
  const int leaderBefore = Ladder().GetVisiblePlayers().front().score;
  game->MoveClock(14 * kDay);
  Ladder().CheckUpdate(true);

  const std::int64_t now = TimeUtils::GetTimeSeconds();
  const auto rows =
      Json::ToObject<TreeGameRankInfo>(Prefs::GetString(KeyConfig::TreeGameRank_Key)).playerList;
  EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater(), &TreePlayer::score));
  EXPECT_GT(rows.front().score, leaderBefore);
  for (const TreePlayer& row : rows) {
    // The player's row takes no timed steps.
    if (row.self) continue;
    const auto& kind = *TreeRankConfigManager::Instance().GetTreeRankUpdateConfByType(row.type);
    EXPECT_LE(row.lastRefreshTime, now);
    // The next step must lie in the future, or one was left out. With an updateTime of 2, the last
    // step is less than 7200 seconds old.
    EXPECT_GT(row.lastRefreshTime + kind.updateTime * kHour, now);
    EXPECT_LE(row.dailyRefreshCnt, kind.dailyCnt);
  }
}

TEST_F(TreeLadderTest, RobotsChasingAHugeScoreStopBelowTheFillerRows) {
  // The largest int leaves no room above it, so any addition to it would overflow.
  GameManager::Instance().TreeGameEnd(std::numeric_limits<int>::max());
  game->MoveClock(14 * kDay);
  Ladder().CheckUpdate(true);
  EXPECT_EQ(Ladder().GetTreePlayerList().front().score, 999'998);
  EXPECT_GE(Ladder().GetVisiblePlayers().back().score, 0);
}

TEST(TreeRankConfigTest, NamesWhatTheLadderCouldNotRunOn) {
  // Three types of two robots and the player make seven places, which the score row must cover.
  gameconf::TreeRankConfig sound{.TreeRankScoreConf = {{.rankMin = 1, .rankMax = 7}}};
  for (int type = 1; type <= 3; ++type) {
    sound.TreeNpcConf.push_back({.Id = type, .type = type, .cnt = 2});
    sound.TreeRankUpdateConf.push_back({.Id = type, .type = type, .updateTime = 1});
  }
  EXPECT_NO_THROW(TreeRankConfigManager().LoadConfig(Json::ToJson(sound)));

  const std::pair<const char*, void (*)(gameconf::TreeRankConfig&)> cases[] = {
      {"TreeRankUpdateConf row 2: updateTime",
       [](auto& config) { config.TreeRankUpdateConf[1].updateTime = 0; }},
      {"TreeNpcConf row 1: InitSorceMin", [](auto& config) { config.TreeNpcConf[0].InitSorceMin = 5; }},
      {"initCntMin", [](auto& config) { config.TreeNpcRefreshConf.push_back({.initCntMin = 3}); }},
      {"TreeNpcConf has no row of type 3", [](auto& config) { config.TreeNpcConf.pop_back(); }},
      {"no row for place 7", [](auto& config) { config.TreeRankScoreConf[0].rankMax = 6; }},
  };
  for (const auto& [message, spoil] : cases) {
    // Each case spoils a fresh copy, so only its own fault can cause the message. Rows in messages
    // count from 1, so index 1 is row 2.
    gameconf::TreeRankConfig config = sound;
    spoil(config);
    EXPECT_THAT([&] { TreeRankConfigManager().LoadConfig(Json::ToJson(config)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace tavinore
