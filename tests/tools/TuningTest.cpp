/*
 * Plays simulated casual games in both modes and holds their medians, and the mean number of early
 * freezes, to target ranges.
 */
#include <gmock/gmock.h>

#include "simulate/Samples.h"

namespace tavinore {
namespace {

// Both bounds are inclusive.
auto IsBetween(int least, int most) {
  return testing::AllOf(testing::Ge(least), testing::Le(most));
}

// When this fails after a change to the tables or the rules, see docs/tuning.md.
TEST(TuningTest, ACasualPlayersMediansStayInsideTheTargets) {
  // An odd number, so the middle value is that of one game.
  constexpr int kGames = 63;
  const Games normal = PlayNormalGames(Skill::Casual, kGames);
  const Games tree = PlayTreeGames(Skill::Casual, kGames);
  for (const Games* games : {&normal, &tree}) {
    // Names the mode in a failure, since both share these checks.
    SCOPED_TRACE(games == &tree ? "tree" : "normal");
    EXPECT_THAT(Median(*games, &GameRecord::drops), IsBetween(70, 150));
    EXPECT_THAT(Median(*games, &GameRecord::score), IsBetween(3000, 8000));
    EXPECT_GT(Mean(*games, FreezesByDrop50), 0.5);
  }
  EXPECT_THAT(Median(normal, &GameRecord::place), IsBetween(10, 25));
  EXPECT_THAT(Median(tree, &GameRecord::cardChoices), IsBetween(2, 5));
}

}  // namespace
}  // namespace tavinore
