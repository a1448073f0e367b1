/*
 * Passes event names on to GameServiceManager. The numbered form and the score form both build or
 * pick a name and then go through the plain LogEvent, so there is a single point where events
 * leave. Nothing is stored here.
 */
#include "services/online/PointManager.h"

#include <fmt/core.h>

#include "services/online/GameServiceManager.h"

namespace tavinore {
namespace {

struct ScoreBucket {
  int above;
  std::string_view normal;
  std::string_view tree;
};
// Must stay in descending order, because LogScore takes the first row whose limit the score
// exceeds. With 100 first, a score of 60000 would be logged as _100.
constexpr ScoreBucket kScoreBuckets[] = {
    {100000, PointEnum::Level_Sorce_Drovi_100000, PointEnum::Level_Sorce_Tree_100000},
    {50000, PointEnum::Level_Sorce_Drovi_50000, PointEnum::Level_Sorce_Tree_50000},
    {20000, PointEnum::Level_Sorce_Drovi_20000, PointEnum::Level_Sorce_Tree_20000},
    {10000, PointEnum::Level_Sorce_Drovi_10000, PointEnum::Level_Sorce_Tree_10000},
    {5000, PointEnum::Level_Sorce_Drovi_5000, PointEnum::Level_Sorce_Tree_5000},
    {3000, PointEnum::Level_Sorce_Drovi_3000, PointEnum::Level_Sorce_Tree_3000},
    {1000, PointEnum::Level_Sorce_Drovi_1000, PointEnum::Level_Sorce_Tree_1000},
    {500, PointEnum::Level_Sorce_Drovi_500, PointEnum::Level_Sorce_Tree_500},
    {100, PointEnum::Level_Sorce_Drovi_100, PointEnum::Level_Sorce_Tree_100},
};

}  // namespace

void PointManager::LogEvent(std::string_view name) {
  GameServiceManager::Instance().LogEvent(name);
}

void PointManager::LogEvent(std::string_view prefix, int number) {
  LogEvent(fmt::format("{}_{}", prefix, number));
}

// A score of 3000 is not above 3000, so it falls through to the 1000 row. Scores of 100 or less,
// negative ones included, match no row and get the Invalid name.
void PointManager::LogScore(GameMode mode, int score) {
  const bool tree = mode == GameMode::Tree;
  for (const ScoreBucket& bucket : kScoreBuckets) {
    if (score > bucket.above) {
      LogEvent(tree ? bucket.tree : bucket.normal);
      return;
    }
  }
  LogEvent(tree ? PointEnum::Level_Sorce_Tree_Invalid : PointEnum::Level_Sorce_Drovi_Invalid);
}

}  // namespace tavinore
