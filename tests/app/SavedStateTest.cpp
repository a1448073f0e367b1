/*
 * Drives saved player state through damage, restarts and clock changes, and checks what survives.
 * The pattern is to write a preference directly or through a manager, call Restart so that the
 * managers load again from storage, and then compare their answers with the raw preferences. A
 * record that can't be used is copied to a numbered "_Damaged_" key while its feature starts from
 * defaults.
 */
#include <gmock/gmock.h>

#include <climits>

#include <fmt/core.h>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/config/GameSimulateConfig.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/DailyRecord.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "services/level/LevelManager.h"
#include "services/props/PropManager.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using SavedStateTest = StartedGameTest;

PlayerInfoManager& Profile() {
  return PlayerInfoManager::Instance();
}

TEST_F(SavedStateTest, ADamagedRecordIsSetAsideAndOnlyItsFeatureStartsFresh) {
  // The bombs live in a different record from the profile, so their count has to come through each
  // of the damaged restarts unchanged.
  PropManager::Instance().AddPropCnt(PropId::BooomPropId, 40);
  const int bombs = PropManager::Instance().GetPropCnt(PropId::BooomPropId);
  int number = 0;
  // In order: text cut off in the middle, JSON that is no object, a head out of range, a number
  // given as a string, and null where an object belongs.
  for (const std::string damaged : {R"({"gold":70,"he)", "null", R"({"gold":70,"head":13})",
                                    R"({"gold":"70","head":1})", R"({"gold":70,"head":1,"game":null})"}) {
    SCOPED_TRACE(damaged);
    Prefs::SetString(KeyConfig::PlayerInfo_Key, damaged);
    Restart();
    EXPECT_EQ(Profile().GetGold(), 0);
    // Copies set aside in earlier rounds are not overwritten: the suffix runs from 1 to 5 over the
    // loop.
    EXPECT_EQ(game->Pref("PlayerInfo_Key_Damaged_" + std::to_string(++number)), Prefs::Value(damaged));
    EXPECT_EQ(PropManager::Instance().GetPropCnt(PropId::BooomPropId), bombs);
  }
}

TEST_F(SavedStateTest, AStoredLanguageOverridesTheDevicesUnlessItIsOutOfRange) {
  LanguageManager::Instance().SetLanguageId(Language::MAS);
  Restart();
  EXPECT_EQ(LanguageManager::Instance().LanguageId(), Language::MAS);
  // Valid languages end one below the count, so the count itself is the smallest value that is too
  // large.
  Prefs::SetInt(KeyConfig::Language_Key, kLanguageCount);
  Restart();
  EXPECT_EQ(LanguageManager::Instance().LanguageId(), Language::UsEN);
  EXPECT_TRUE(game->Pref("Language_Key_Damaged_1"));
}

TEST_F(SavedStateTest, EachDayHasARecordOfItsOwn) {
  DailyRecord<GameModeData> record("Probe_Key", "");
  record.Load();
  record->gameCnt = 5;
  record.Save();
  EXPECT_TRUE(game->Pref("Probe_Key_2025_6_11"));
  EXPECT_FALSE(record.TakeNewDay());
  // Twelve hours lead into 12 June and one hour back leads into 11 June again. TakeNewDay
  // therefore reacts to a different day, not only to a later one, and loads what that day had
  // stored: nothing at first, then the 5.
  game->MoveClock(12 * 3600);
  EXPECT_TRUE(record.TakeNewDay());
  EXPECT_EQ(record->gameCnt, 0);
  game->MoveClock(-3600);
  EXPECT_TRUE(record.TakeNewDay());
  EXPECT_EQ(record->gameCnt, 5);
}

TEST_F(SavedStateTest, CountsLaunchesWithAndWithoutANetwork) {
  game->SetNetwork(false);
  Restart();
  Restart();
  EXPECT_EQ(game->Pref(KeyConfig::OfflineLog_Key), Prefs::Value(R"({"offline":2,"line":1})"));
}

TEST_F(SavedStateTest, GoldStopsAtTheMaximumAndIsSpentOnlyWhenThereIsEnough) {
  // INT_MAX - 1 + 100 would overflow an int, so the sum has to be capped before it is stored.
  Profile().AddGold(INT_MAX - 1);
  Profile().AddGold(100);
  Restart();
  EXPECT_EQ(Profile().GetGold(), INT_MAX);
  // This leaves 49, so a price of 50 is refused without taking anything, and 49 then empties the
  // purse exactly.
  EXPECT_TRUE(Profile().CostGold(INT_MAX - 49));
  EXPECT_FALSE(Profile().CostGold(50));
  EXPECT_TRUE(Profile().CostGold(49));
  EXPECT_EQ(Profile().GetGold(), 0);
}

TEST_F(SavedStateTest, FinishedGamesUnlockTheTreeEventOnceBothMarksAreReached) {
  GameSimulateConfig::Instance().OpenWeekGameCnt = 2;
  GameSimulateConfig::Instance().OpenWeekMaxScore = 1000;
  std::vector<int> unlockedAt;
  EventManager::Instance().RegisterHandler(Events::OpenWeekActivity, this,
                                           [&unlockedAt] { unlockedAt.push_back(Profile().GetGameCnt()); });
  // After 500 and 999 the game count has reached 2 but the best score is short of 1000. The third
  // game meets both marks and fires the event; the fourth still meets them but must not fire it
  // again.
  Profile().UpdateGameModeData(500, EffectGameType::Effect_Game_True);
  Profile().UpdateGameModeData(999, EffectGameType::Effect_Game_False);
  Profile().UpdateGameModeData(1000, EffectGameType::Effect_Game_True);
  Profile().UpdateGameModeData(300, EffectGameType::None);
  EXPECT_THAT(unlockedAt, testing::ElementsAre(3));
  EXPECT_EQ(Profile().GetMaxScore(), 1000);
  EXPECT_EQ(Profile().GetGameEffectCnt(), 1);
}

// A release with a shorter level table must not cost its best players their level or their experience. Nor
// may it store their level lower, or a later release with a longer table would climb and pay it again.
TEST_F(SavedStateTest, ALevelAboveTheTablesLastRowStandsAtThatRowAndIsKeptAsStored) {
  const int top = ConfigManager::Instance().GetMaxLevel();
  const int topExp = ConfigManager::Instance().GetExpByLevel(top);
  // Reads the preference itself rather than the manager's copy, and value() throws if the record
  // is missing or unusable.
  const auto stored = [] { return SavedRecord::Load<LevelInfo>(KeyConfig::LevelAward_Key).value(); };
  // Beyond the last row, and short of it, as a table whose rows ask for more experience would leave it.
  for (const int nowExp : {topExp + 9000, topExp - 4000}) {
    SCOPED_TRACE(nowExp);
    Prefs::SetString(KeyConfig::LevelAward_Key,
                     fmt::format(R"({{"nowExp":{},"level":{},"saveExp":300}})", nowExp, top + 7));
    Restart();
    LevelManager& level = LevelManager::Instance();
    // The level is limited to the table only when it is asked for; GetInfo still shows the stored
    // seven levels more.
    EXPECT_EQ(level.GetNowLevel(), top);
    EXPECT_TRUE(level.IsMaxLevel());
    EXPECT_EQ(level.GetLevelProcess(), 1);
    EXPECT_EQ(level.GetInfo().level, top + 7);
    EXPECT_EQ(level.GetInfo().nowExp, nowExp);
    EXPECT_EQ(level.GetInfo().saveExp, 300);

    level.AddPushExp(topExp);
    EXPECT_EQ(stored().level, top + 7);
    EXPECT_TRUE(level.PopExp().empty());
    EXPECT_EQ(level.GetNowLevel(), top);
    EXPECT_EQ(stored().level, top + 7);
    // AddPushExp adds to the 300 already pending, and PopExp moves the whole sum into nowExp. No
    // level is gained, so nothing is subtracted and the list of gains is empty.
    EXPECT_EQ(stored().nowExp, nowExp + 300 + topExp);
    Restart();
    EXPECT_EQ(LevelManager::Instance().GetInfo().level, top + 7);
  }
  EXPECT_FALSE(game->Pref("LevelAward_Key_Damaged_1"));

  // Level 0 lies below the first level, which does count as damage: the 500 experience goes with
  // the record, and play starts at level 1 with none.
  Prefs::SetString(KeyConfig::LevelAward_Key, R"({"nowExp":500,"level":0,"saveExp":0})");
  Restart();
  EXPECT_EQ(LevelManager::Instance().GetNowLevel(), 1);
  EXPECT_EQ(LevelManager::Instance().GetInfo().nowExp, 0);
  EXPECT_TRUE(game->Pref("LevelAward_Key_Damaged_1"));
}

}  // namespace
}  // namespace tavinore
