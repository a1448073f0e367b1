/*
 * Runs the tree game's rules, cards and score track together on small tables that each test
 * adjusts first. Begin turns the tables into JSON, loads them and starts a game; after that,
 * changes to them have no effect until the next Load. The managers are singletons, so the helpers
 * reach the same game state from everywhere. Tests that restart compare what was saved with what
 * the resumed game does.
 */
#include <set>

#include "support/RulesTest.h"
#include "support/TreeEventTest.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGameManager.h"
#include "tree/game/TreeGamePropManager.h"

namespace tavinore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using enum BlockGameItemType;

constexpr int kReviveCard = 20;
constexpr int kEnergyCard = 21;

// A tree game on small tables, without its screen.
class TreeGameManagerTest : public TreeEventTest {
 protected:
  void Begin() {
    Load();
    BeginGame(Logic());
  }
  void Load() const {
    TreeGameConfigManager::Instance().LoadConfig(Json::ToJson(tables));
    Track().InitInfo();
    Cards().InitInfo();
  }
  // Takes the same steps as Begin, but resumes the saved game where Begin would start a new one.
  void RestartAndResume() {
    Restart();
    Load();
    ResumeGame(Logic());
  }

  // Call it before Begin. The reference points into a vector that the next call may reallocate, so
  // change the row at once and do not keep it.
  gameconf::TreeMagicConfDefine& Define(int cardId, std::string value, int group = 1, int stackLimit = 2) {
    return tables.TreeMagicConf.emplace_back(gameconf::TreeMagicConfDefine{.Id = cardId,
                                                                           .cardId = cardId,
                                                                           .value = std::move(value),
                                                                           .stackLimit = stackLimit,
                                                                           .cardGroupId = group,
                                                                           .createRate = 10});
  }
  // Grants a choice before it makes each one, so the number of pending choices ends where it
  // began.
  static void Choose(std::initializer_list<int> cardIds) {
    for (const int cardId : cardIds) {
      Cards().AddCard(1);
      Cards().SelectedCardId(cardId);
    }
  }
  // Draws many hands and keeps the distinct ones. A set of one therefore means that chance had no
  // part in the hand, its order included.
  static std::set<std::vector<int>> Hands() {
    std::set<std::vector<int>> hands;
    for (int i = 0; i < 100; ++i) hands.insert(Cards().CreateNewCard());
    return hands;
  }
  // Adds the difference from the present score, so the argument is a total and not a gain.
  static void Reach(int score) { Logic().AddScore(score - Logic().Data().nowScore); }

  static TreeGameManager& Logic() { return TreeGameManager::Instance(); }
  static TreeCardManager& Cards() { return TreeCardManager::Instance(); }
  static TreeGamePropManager& Track() { return TreeGamePropManager::Instance(); }

  gameconf::TreeGameConfig tables = SmallTables::Tree();
};

TEST_F(TreeGameManagerTest, AHandHasACardOfEachGroupAndIsCompletedFromWhatIsEligible) {
  Define(1, "0", 1, 1);
  Define(3, "0", 5).createRate = 0;
  Define(4, "0", 5).createRate = 0;
  Define(5, "0", 3).createCntLimit = 2;
  Define(6, "0", 2);
  Begin();
  // Card 5 has to wait for the second choice, so both cards of group 5 fill the hand. Card 6,
  // alone in group 2, is in none of the expected hands.
  EXPECT_THAT(Hands(), ElementsAre(ElementsAre(1, 3, 4)));
  Choose({3});
  EXPECT_THAT(Hands(), ElementsAre(ElementsAre(1, 5, 3))) << "The second choice may offer card 5.";
  Choose({1, 3});
  // Card 1 has reached its limit of one and card 3 its limit of two.
  EXPECT_THAT(Hands(), ElementsAre(ElementsAre(5, 4))) << "Cards at their limit are left out.";
  Choose({4, 4, 5, 5});
  EXPECT_THAT(Hands(), ElementsAre(IsEmpty()));
  // With no card left to offer, a granted choice can still be skipped and does not stay pending.
  Cards().AddCard(1);
  Cards().SkipChoice();
  EXPECT_FALSE(Cards().CanOpenCard());
}

TEST_F(TreeGameManagerTest, CardsAndPendingChoicesSurviveARestartButNotTheGame) {
  Define(7, "1", 1);
  Define(3, "1", 3);
  Begin();
  Cards().AddCard(2);
  Cards().CreateNewCard();
  // The position counts from zero: in the hand of 7 and 3 this takes card 3, which the saved map
  // then shows with a count of 1.
  Cards().SelectedCard(1);
  RestartAndResume();
  Cards().CreateNewCard();
  EXPECT_EQ(Prefs::GetString(KeyConfig::TreeCard_Key),
            R"({"remainCardCnt":1,"cardCnt":2,"addLimitMap":{"7":0,"3":1},"cardList":[7,3]})");
  Logic().GameEnd(false);
  EXPECT_EQ(Prefs::GetString(KeyConfig::TreeCard_Key),
            R"({"remainCardCnt":0,"cardCnt":1,"addLimitMap":{},"cardList":[]})");
  EXPECT_FALSE(Logic().StoredGame().start);
}

TEST_F(TreeGameManagerTest, AStackThatWasUsedUpDoesNotComeBackAfterARestart) {
  Define(CardId::kFreezeTurns, "2");
  Define(kReviveCard, "0", 3, 1).cardType = static_cast<int>(CardType::ReviveProp);
  Define(kEnergyCard, "15", 5, 1).cardType = static_cast<int>(CardType::GetEnergy);
  Begin();
  for (const int card : {kReviveCard, kEnergyCard}) {
    Choose({card});
    RestartAndResume();
    EXPECT_EQ(Cards().GetLimitCnt(card), 0);
  }
  // Two restarts followed the start of this game, one of them after the energy card was taken, and
  // its 15 was still paid only once.
  EXPECT_EQ(Logic().Data().energy, 15);

  Choose({CardId::kFreezeTurns});
  EXPECT_TRUE(Logic().StartFreeze());
  RestartAndResume();
  // Three turns are the plain length and the card adds two.
  EXPECT_EQ(Logic().Data().remainFreezeCnt, 3 + 2);
  Logic().EndFreeze();
  EXPECT_FALSE(Logic().StartFreeze());
  // The refused start did not set the count back to 5; ending one frozen turn had brought it to 4.
  EXPECT_EQ(Logic().Data().remainFreezeCnt, 4);
}

// Bonuses add up and do not compound: each percentage is taken of the plain amount. The first card
// is taken twice, so its 10 per cent counts as 20.
TEST_F(TreeGameManagerTest, EachBonusIsAShareOfThePlainScoreOrWater) {
  Define(CardId::kClearScore, "10");
  Define(CardId::kBigClearScore, "100");
  Define(CardId::kFreezeScore, "1");
  Define(CardId::kComboScore, "50");
  Define(CardId::kComboWater, "7");
  Define(CardId::kWaterPercent, "50");
  Begin();
  Choose({3, 3, 4, 5, 6, 7, 9});
  const auto gain = [](const std::optional<LineClear>& clear) {
    return std::pair(clear.value().score, clear->water);
  };
  EXPECT_EQ(gain(CompleteRows(Logic(), 2).clear), std::pair(20 + 4, 4 + 2));
  // Of the plain 60, the shares are 20, 100 and 50 per cent. Water gets half of 6, and then a flat
  // 7 for the combo.
  EXPECT_EQ(gain(CompleteRows(Logic(), 3).clear), std::pair(60 + 12 + 60 + 30, 6 + 3 + 7));
  SetBoard(RowMask(0) | RowMask(1) | RowMask(2));
  // In this clear the 20 and 100 per cent shares do not apply. The 1 per cent share takes their
  // place, beside the combo's 50.
  EXPECT_EQ(gain(Logic().ClearFullLines(true)), std::pair(900 + 9 + 450, 24 + 12 + 7));
  EXPECT_EQ(Tree().GetInfo().saveWaterCnt, 6 + 16 + 43);
  // The last three terms are the clears above with their bonuses; the 2 and 3 are points beyond
  // them.
  EXPECT_EQ(Logic().StoredGame().nowScore, 2 + 3 + 24 + 162 + 1359);
}

TEST_F(TreeGameManagerTest, AWeightCardChangesTheDealsOfItsOwnGameOnly) {
  tables.TreeBlockPoolConf[0].BlockWeight = "1,10;2,10";
  Define(CardId::kFirstWeightCard, "2,-5000");
  // Fifty deals make it very unlikely that a shape which still has weight is missed.
  const auto dealt = [] {
    std::set<int> shapes;
    for (int i = 0; i < 50; ++i) shapes.insert(Logic().CreateBlockGroupList(false).at(0).id);
    return shapes;
  };
  Begin();
  Choose({CardId::kFirstWeightCard});
  EXPECT_THAT(dealt(), SizeIs(2));
  // One card leaves both shapes in the deals, and the second takes shape 2 out of them.
  Choose({CardId::kFirstWeightCard});
  EXPECT_THAT(dealt(), ElementsAre(SmallTables::kDot));
  Logic().GameEnd(false);
  BeginGame(Logic());
  EXPECT_THAT(dealt(), SizeIs(2));
}

TEST_F(TreeGameManagerTest, EachMilestonePaysOnceEvenWhenAQuitFindsItsScoreStillOwed) {
  tables.TreeRankPropConf = {{1, 900, 1}, {2, 905, 1}, {3, 911, 3}, {4, 912, 3}};
  Begin();
  Reach(900);
  EXPECT_THAT(PropValues(Logic(), Copy), SizeIs(1));
  EXPECT_THAT(Track().GetPropList(), SizeIs(3));
  // Takes away the prop paid at 900, so a Copy found later can only come from the milestone at
  // 905.
  Logic().Props().Load({});
  // Brings the score from 900 to 911, past two milestones that are not paid yet: a Copy at 905 and
  // a card at 911. The one at 912 stays just out of reach.
  CompleteRows(Logic(), 1);
  EXPECT_FALSE(Cards().CanOpenCard());

  // The first resume pays what is owed, and the second must not pay it again.
  for (int i = 0; i < 2; ++i) {
    RestartAndResume();
    EXPECT_THAT(PropValues(Logic(), Copy), SizeIs(1));
    EXPECT_EQ(Cards().GetInfo().remainCardCnt, 1);
  }
  EXPECT_EQ(Prefs::GetString(KeyConfig::TreeGameProp_Key),
            R"({"createNowScore":100000,"lastScore":911,"treeRankPropItems":[{"score":900,"propType":1},)"
            R"({"score":905,"propType":1},{"score":911,"propType":3},{"score":912,"propType":3}]})");
}

TEST_F(TreeGameManagerTest, EnergyMilestonesPassedAtOnceMakeOnePropOfAtMostFour) {
  for (int id = 1; id <= 6; ++id) tables.TreeRankPropConf.push_back({id, 100 * id, 2});
  Define(CardId::kPropEnergy, "10");
  Begin();
  Reach(500);
  // Five milestones of 30 are passed together, but only four count: 4 * 30.
  EXPECT_THAT(PropValues(Logic(), Energy), ElementsAre(120));
  Choose({CardId::kPropEnergy, CardId::kPropEnergy});
  Reach(600);
  // Two cards raise a single milestone from 30 to 50. The prop already on the board keeps its 120.
  EXPECT_THAT(PropValues(Logic(), Energy), testing::UnorderedElementsAre(120, 50));
}

TEST_F(TreeGameManagerTest, TheTrackGrowsByOneBatchAnUpdateFromHalfItsMark) {
  Begin();
  Reach(49'999);
  EXPECT_THAT(Track().GetPropList(), IsEmpty());
  Reach(50'000);
  ASSERT_THAT(Track().GetNewItemList(), SizeIs(50));
  EXPECT_THAT(Json::ToJson(Track().GetPropList()),
              testing::StartsWith(R"([{"score":101000,"propType":1},{"score":102000,"propType":2})"));
  // The first batch ended at 150'000, so its half, 75'000, is passed and a batch up to 200'000
  // follows. Half of that is reached as well, but the next batch waits for another update.
  Reach(100'000);
  EXPECT_EQ(Track().GetPropList().back().score, 200'000);
  Reach(100'001);
  EXPECT_EQ(Track().GetPropList().back().score, 250'000);
}

}  // namespace
}  // namespace tavinore
