/*
 * Follows the tree event from banked water through stages and awards to the end of a period.
 * Clears bank water, PopWater pours it into the tree up to the current stage's target, and
 * GetAward claims a stage that was reached. Game results go to the ladder through GameManager.
 * Several tests restart before they check, so that they read what was saved.
 */
#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/flow/SceneManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/StringUtils.h"
#include "support/TreeEventTest.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore {
namespace {

class TreeManagerTest : public TreeEventTest {
 protected:
  // Targets count from the start of the event and not from the stage before, so the last one is
  // the water for the whole tree.
  static int Target(int stage) { return ConfigManager::Instance().GetTreeTargetByLevel(stage); }
};

TEST_F(TreeManagerTest, APourStopsAtTheStagesTarget) {
  EXPECT_FALSE(Tree().PopWater());
  Tree().PushWater(Target(1) - 10);
  // A pour that falls short returns false but still uses the water. That leaves 10 to go, so 40 of
  // the next 50 stay banked.
  EXPECT_FALSE(Tree().PopWater());
  EXPECT_FALSE(Tree().CanGetAward());

  Tree().PushWater(50);
  EXPECT_TRUE(Tree().PopWater());
  Restart();
  EXPECT_EQ(Tree().GetInfo().treeLevel, 2);
  EXPECT_EQ(Tree().GetInfo().waterCnt, Target(1));
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 40);
  EXPECT_TRUE(Tree().CanGetAward());
}

TEST_F(TreeManagerTest, TheLastStageKeepsItsLevelAndEachAwardIsClaimedOnce) {
  const int stages = ConfigManager::Instance().GetTreeCnt();
  Tree().PushWater(Target(stages) + 7);
  // One call finishes at most one stage, even with water for all of them.
  for (int stage = 1; stage <= stages; ++stage) EXPECT_TRUE(Tree().PopWater()) << stage;
  EXPECT_TRUE(Tree().IsMaxTreeLevel());
  EXPECT_EQ(Tree().GetInfo().treeLevel, stages);
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 7);

  for (int stage = 1; stage <= stages; ++stage) EXPECT_TRUE(Tree().GetAward()) << stage;
  EXPECT_FALSE(Tree().GetAward());
}

TEST_F(TreeManagerTest, OnlyTreeClearsBankWaterAndAFreezeBanksFourTimesAsMuch) {
  GameManager& hooks = GameManager::Instance();
  hooks.BlockClear(GameMode::Normal, 16, false);
  // Only works out the amount, a quarter of the blocks, and banks nothing.
  EXPECT_EQ(GameManager::GetTreeClearWater(8, false, false), 2);
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 0);
  hooks.TreeBlockClear(8, true, false);
  hooks.TreeBlockClear(32, false, true);
  // 8 / 4 for the first clear and 4 * 32 / 4 for the frozen one. The combo adds nothing without a
  // card.
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 34);
}

TEST_F(TreeManagerTest, CardsAddWaterForAComboAndAsAShareOfTheClear) {
  const TreeCardInfo cards{.addLimitMap = {{CardId::kComboWater, 2}, {CardId::kWaterPercent, 1}}};
  // The cards must be stored before the load below, which reads them.
  Prefs::SetString(KeyConfig::TreeCard_Key, Json::ToJson(cards));
  const Task<> load = SceneManager::Instance().LoadTreeGameInfo();
  game->WaitUntil([&load] { return load.IsDone(); });
  const auto param = [](int card) {
    return TreeGameConfigManager::Instance().GetCardRuleByCardId(card)->param;
  };

  // A frozen clear of 40 blocks gives 40 water, and the share is taken of that.
  const int withoutCombo = 40 + 40 * param(CardId::kWaterPercent) / 100;
  EXPECT_EQ(GameManager::GetTreeClearWater(40, false, true), withoutCombo);
  GameManager::Instance().TreeBlockClear(40, true, true);
  // The combo card was taken twice, so its flat amount counts twice, outside the percentage.
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, withoutCombo + 2 * param(CardId::kComboWater));
}

TEST_F(TreeManagerTest, OnlyAHigherScoreIsANewBestOnTheLadder) {
  GameManager::Instance().TreeGameEnd(4000);
  EXPECT_TRUE(Ladder().MaxRank);
  // An equal score is not a new best and clears the flag that the first one set.
  GameManager::Instance().TreeGameEnd(4000);
  EXPECT_FALSE(Ladder().MaxRank);
  GameManager::Instance().TreeGameEnd(100);
  Restart();
  EXPECT_EQ(Tree().GetMaxScore(), 4000);
  EXPECT_EQ(Ladder().GetSelfPlayer().value_or(TreePlayer{}).score, 4000);
}

TEST_F(TreeManagerTest, APeriodEndsOnceAndTheNextOpensAtSix) {
  GameManager::Instance().TreeGameEnd(500'000);
  // Finishes the first stage with 5 to spare, which the end of the period must then drop.
  Tree().PushWater(Target(1) + 5);
  Tree().PopWater();
  MovePastTheEnd(0s);
  EXPECT_TRUE(Tree().CheckExpired());
  // The first call has already moved on to the next period, so nothing is left to end.
  EXPECT_FALSE(Tree().CheckExpired());

  ASSERT_NE(Tree().GetEndAward(), nullptr);
  // The award keeps the rank and level of the period that ended, while the live records start
  // again from zero.
  EXPECT_EQ(Tree().GetEndAward()->rank, 1);
  EXPECT_EQ(Tree().GetEndAward()->treeLevel, 2);
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 0);
  EXPECT_EQ(Ladder().GetSelfPlayer().value_or(TreePlayer{}).score, 0);
  EXPECT_FALSE(Tree().IsOpen());
  game->MoveClock(6 * 3600);
  EXPECT_TRUE(Tree().IsOpen());
}

TEST_F(TreeManagerTest, AnUnlockedEventWithoutItsRecordsStartsAPeriod) {
  for (const std::string_view key : {KeyConfig::TreeInfo_Key, KeyConfig::TreeGameRank_Key}) {
    Prefs::SetString(key, "");
    Restart();
    EXPECT_TRUE(Tree().IsOpen()) << key;
    // A rank below first shows that the ladder has robots again.
    EXPECT_GT(Ladder().GetSelfRank(), 1) << key;
  }
}

TEST_F(TreeManagerTest, EveryPlaceHasAnAwardAndEveryChestATrophy) {
  const ConfigManager& config = ConfigManager::Instance();
  const auto isTrophy = [&](const std::string& award) {
    return config.GetCollectConfigById(StringExtension::GetFirstId(award)) != nullptr;
  };
  for (const auto& stage : config.GetTreeConf()) EXPECT_TRUE(isTrophy(stage.award)) << stage.award;
  // With no score yet the player stands last, so this rank runs through all the places.
  for (int rank = 1; rank <= Ladder().GetSelfRank(); ++rank) {
    const std::string award = config.GetTreeAwardByRank(rank);
    // The first three places must give a trophy, and the others exactly one item.
    EXPECT_TRUE(rank <= 3 ? isTrophy(award) : StringExtension::GetAwardItems(award).size() == 1) << rank;
  }
}

}  // namespace
}  // namespace tavinore
