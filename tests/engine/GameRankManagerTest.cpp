/*
 * Plays scores against a ladder of robots and checks the props, the new-best flag and the level
 * award that come of it. Reach and EndAt drive the shared game logic, and the ladder is then read
 * directly or from its stored JSON. Restarts between steps show which results outlive them.
 */
#include "support/RulesTest.h"

namespace tavinore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum BlockGameItemType;

constexpr int kTopScore = 6300;

class GameRankManagerTest : public NormalRulesTest {
 protected:
  // Adds only the difference to the present score, so a lower target would add a negative amount.
  static void Reach(int score) { Logic().AddScore(score - Data().nowScore); }
  static void EndAt(int score) {
    BeginGame(Logic());
    Reach(score);
    Logic().GameEnd(true);
  }
};

TEST_F(GameRankManagerTest, EachPlaceGainedPlantsOneCopyPropAndATieSharesThePlace) {
  Reach(2999);
  EXPECT_THAT(PropValues(Logic(), Copy), IsEmpty());
  Reach(3000);
  EXPECT_EQ(Ladder().GetRankByScore(3000), 34);
  EXPECT_THAT(PropValues(Logic(), Copy), SizeIs(1));
  // Four more places are gained between 3001 and 3499, and the next one takes exactly 3500.
  Reach(3450);
  Reach(3499);
  EXPECT_THAT(PropValues(Logic(), Copy), SizeIs(5));

  RestartAndLoad();
  // The resumed game must remember the places already rewarded, so 3500 adds one copy to the five.
  ResumeGame(Logic());
  Reach(3500);
  EXPECT_THAT(PropValues(Logic(), Copy), SizeIs(6));
}

TEST_F(GameRankManagerTest, TheThousandsPassedAtOnceMakeOneEnergyProp) {
  Reach(999);
  EXPECT_THAT(PropValues(Logic(), Energy), IsEmpty());
  Reach(2001);
  EXPECT_THAT(PropValues(Logic(), Energy), ElementsAre(60));
  EXPECT_EQ(Ladder().GetNextEnergy(), 3000);
}

TEST_F(GameRankManagerTest, OnlyABetterGameThatLeftTheBottomPlaceIsANewBest) {
  // Each game is judged against the best so far, so repeating 3100 fails and one point more
  // succeeds.
  for (const auto& [score, best] : {std::pair{2999, false}, {3100, true}, {3100, false}, {3101, true}}) {
    EndAt(score);
    EXPECT_EQ(Ladder().MaxRank, best) << score;
  }
  EXPECT_EQ(Ladder().GetInfo().maxScore, 3101);
  EXPECT_FALSE(Ladder().TakeOwedLevel());
}

TEST_F(GameRankManagerTest, FirstPlaceBringsStrongerRobotsAndOneAwardEvenAcrossARestart) {
  EndAt(kTopScore);
  EXPECT_THAT(Prefs::GetString(KeyConfig::GameRank_Key),
              testing::MatchesRegex(
                  R"(\{"rankLevel":1,"tmpLastRank":1,"nextEnergy":7000,"playerList":\[)"
                  R"((\{"name":"[^"]*","head":[0-9]+,"score":[0-9]+,"self":[a-z]+,"show":true\},?){35})"
                  R"(\],"maxScore":6300,"needUpLevel":true\})"));
  RestartAndLoad();
  // The pending rise in level was stored at the end of the last game and shows once a new one
  // begins: 6300 * 3 / 2 gives the top robot 9450.
  BeginGame(Logic());
  EXPECT_EQ(Ladder().GetInfo().rankLevel, 2);
  EXPECT_EQ(Ladder().GetInfo().maxScore, 0);
  EXPECT_EQ(Ladder().GetInfo().playerList.front().score, kTopScore * 3 / 2);
  EXPECT_EQ(Ladder().GetOwedLevel(), 1);
  EXPECT_TRUE(Ladder().TakeOwedLevel());

  RestartAndLoad();
  EXPECT_FALSE(Ladder().TakeOwedLevel());
  BeginGame(Logic());
  EXPECT_EQ(Ladder().GetInfo().rankLevel, 2);
}

}  // namespace
}  // namespace tavinore
