/*
 * Checks the configuration as a started game loads it: that the parser refuses damaged tables with
 * a telling message, that level lookups turn exactly at their thresholds and hold at the extremes,
 * and that the wheel can draw each of its segments.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>

#include "app/config/ConfigFile.h"
#include "app/config/ConfigManager.h"
#include "app/config/DataConfig.h"
#include "platform/assets/Assets.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using gameconf::SystemConfig;
using ConfigTest = StartedGameTest;

TEST_F(ConfigTest, AMistakeInTheSystemTablesIsRefusedByFileTableAndRow) {
  using Mistake = void (*)(SystemConfig&);
  const auto shipped = Json::ToObject<SystemConfig>(Assets::ReadBytes(DataConfig::System_Config_Path));
  // Each case pairs a piece of the expected message with the one change that should cause it.
  // Messages count rows from 1 and the vectors from 0, so a bad LevelConf[1] is reported as row 2.
  for (const auto& [message, mistake] : std::to_array<std::pair<std::string, Mistake>>({
           {"LevelConf row 2: \"5O\" is not an integer", [](auto& c) { c.LevelConf[1].levelAward = "0,5O"; }},
           {"AwardConf row 1: \"0,5;7\" is not an award list",
            [](auto& c) { c.AwardConf[0].award = "0,5;7"; }},
           {"StarConf row 1: award 100003 is unknown", [](auto& c) { c.StarConf[0].award = "100003,1"; }},
           {"TreeConf row 3: the first award", [](auto& c) { c.TreeConf[2].award = "0,5"; }},
           {"TreeConf is empty", [](auto& c) { c.TreeConf.clear(); }},
           {"LuckyConf row 2: Id must count from 1", [](auto& c) { c.LuckyConf.erase(c.LuckyConf.begin()); }},
           {"TaskConf row 2: taskId is listed twice",
            [](auto& c) { c.TaskConf[1].taskId = c.TaskConf[0].taskId; }},
           {"TaskBoxAwardConf needs", [](auto& c) { c.TaskBoxAwardConf.pop_back(); }},
       })) {
    // Every case spoils a fresh copy, so the mistakes do not add up and hide one another.
    SystemConfig config = shipped;
    mistake(config);
    // Parse runs inside a lambda so that the matcher can catch what it throws, and it gets the
    // tables as JSON again, the form it reads.
    EXPECT_THAT(
        [&config] { SystemConfig::Parse(Json::ToJson(config)); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("SystemConf.json: " + message)));
  }
}

TEST_F(ConfigTest, LevelsChangeExactlyAtTheirThresholds) {
  const ConfigManager& config = ConfigManager::Instance();
  // One point below the threshold is still level 2, and the threshold itself is already level 3.
  EXPECT_EQ(config.GetNowLevelByExp(config.GetExpByLevel(3) - 1), 2);
  EXPECT_EQ(config.GetNowLevelByExp(config.GetExpByLevel(3)), 3);
  EXPECT_EQ(config.GetNowLevelByExp(INT_MAX), config.GetMaxLevel());
  EXPECT_EQ(config.GetNowTreeLevelByWater(config.GetTreeTargetByLevel(1) - 1), 1);
  // A full-grown tree stands one level above the number of stages: with 5 stages it would be level
  // 6.
  EXPECT_EQ(config.GetNowTreeLevelByWater(config.GetTreeMaxTarget()), config.GetTreeCnt() + 1);
  // Star levels start at 0, and a level outside the table gets its first or last row.
  EXPECT_EQ(config.GetGameStarConfByLevel(-5)->level, 0);
  EXPECT_EQ(config.GetGameStarConfByLevel(INT_MAX)->level, config.GetGameStarConfCount() - 1);
}

TEST_F(ConfigTest, TheWheelDrawsTheIdOfEverySegmentAndNoOther) {
  const ConfigManager& config = ConfigManager::Instance();
  std::set<int> drawn;
  // The draws are random, but 2000 of them make a miss very unlikely: a segment with a chance of 1
  // percent would stay out about twice in a billion runs.
  for (int i = 0; i < 2000; ++i) drawn.insert(config.GetLuckyItemByRange());
  // The set is sorted and free of duplicates, so this compares in order and also fails on any id
  // beyond the eight.
  EXPECT_THAT(drawn, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

}  // namespace
}  // namespace tavinore
