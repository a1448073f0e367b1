/*
 * Plays the normal mode's rules through whole moves and games on small tables, and checks the
 * state in memory against the one that is stored. A move first places a group, which may earn
 * points, energy and props that are paid only later. The stored game must account for these debts,
 * so that quitting at such a moment neither loses nor doubles them. The final test leaves the
 * small tables and checks the shapes that both game modes load.
 */
#include <set>

#include "app/flow/SceneManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "services/ads/VideoManager.h"
#include "services/props/PropManager.h"
#include "support/RulesTest.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BlockGameItemType;

class GameLogicTest : public NormalRulesTest {
 protected:
  // What a resume would find, as opposed to Data(), the game in memory. The two may differ in the
  // middle of a move.
  static GameData Stored() { return Logic().StoredGame(); }
  // Ends the running game with this much more score and starts the next, so there is a game to
  // work with afterwards. Passing false gives the game up instead of finishing it.
  static void Finish(int score, bool normalEnd = true) {
    Logic().AddScore(score);
    Logic().GameEnd(normalEnd);
    BeginGame(Logic());
  }
};

TEST(GameDataTest, IsStoredInTheFormThatSavesDependOn) {
  // Compared as exact text, so renaming, reordering or adding a member shows up here before it
  // changes how games are saved.
  EXPECT_EQ(Json::ToJson(GameData{}),
            R"({"start":false,"nowScore":0,"comboData":{"_comboCnt":0,"MaxComboCnt":5},"blocks":"",)"
            R"("blockGroupItems":[],"videoCnt":0,"reviveCnt":0,"refreshCnt":0,"showNewScore":false,)"
            R"("effectGame":false,"dayEffectGame":false,"reviveRemainDiffCnt":0,"refreshRemainDiffCnt":0,)"
            R"("energy":0,"maxEnergy":10,"inFreeze":false,"remainFreezeCnt":0,"maxRemainFreezeCnt":0,)"
            R"("blockPropList":[],"freezeLevel":1,"blockDifficult":{"difficultId":0,"diamond":null,)"
            R"("refresh":null,"diamondPre":null,"combo":null,"normal":null},"lastClearDownBlock":[],)"
            R"("surpriseLucky":false})");
  EXPECT_EQ(Json::ToJson(BlockGroupCacheItem{4, 5, 2}), R"({"id":4,"color":5,"index":2})");
  EXPECT_EQ(Json::ToJson(BlockGameItem{{2, 5}, Energy, 30}),
            R"({"block":{"row":2,"column":5},"type":2,"value":30})");
  EXPECT_EQ(Json::ToJson(BlockDifficultItem{{{1, 2, 3, 4}}}),
            R"({"items":[{"randRuleId":1,"rate":2,"addRate":3,"reduceRate":4}]})");
}

TEST_F(GameLogicTest, ARefusedDropChangesNothing) {
  SetBoard(MaskOf({0, 2}));
  const std::string before = Json::ToJson(Data());
  // Only the last of the three cells is taken. Down alone would already have painted the first
  // two, so Place has to find out before it touches the board.
  EXPECT_FALSE(Logic().Place({SmallTables::kBar, {{0, 0}, {0, 1}, {0, 2}}, 0, BlockColor::Green}));
  EXPECT_EQ(Board().CountDownCnt(), 1);
  EXPECT_EQ(Json::ToJson(Data()), before);
}

TEST_F(GameLogicTest, ClearsInARowMultiplyTheScoreUpToFiveTimes) {
  std::vector<int> scores;
  for (int i = 0; i < 6; ++i) scores.push_back(CompleteRows(Logic(), 2).clear.value().score);
  // Two rows are worth 20, times the number of clears in a row: 20, 40, 60 and so on. The sixth
  // clear still counts five times.
  EXPECT_THAT(scores, ElementsAre(20, 40, 60, 80, 100, 100));
  EXPECT_EQ(Board().CountDownCnt(), 0);
  // A drop that clears nothing ends the run, so the next row is worth its plain 10 again.
  PlaceDot(Logic(), {7, 7});
  EXPECT_EQ(CompleteRows(Logic(), 1).clear.value().score, 10);
}

TEST_F(GameLogicTest, PropsReturnTheGroupAndGiveEnergyWithoutBreakingTheCombo) {
  CompleteRows(Logic(), 1);
  // The bar covers the first three props; the one at (6, 0) stays and is the single prop left in
  // the stored list.
  Logic().Props().Load({{{5, 0}, Copy}, {{5, 1}, Energy, 30}, {{5, 2}, Energy, 60}, {{6, 0}, Copy}});
  const Drop drop = Logic().Place({SmallTables::kBar, {{5, 0}, {5, 1}, {5, 2}}, 2, BlockColor::Blue}).value();
  EXPECT_EQ(Json::ToJson(*Stored().GroupInSlot(2)), R"({"id":2,"color":2,"index":2})");
  EXPECT_EQ(Stored().blockPropList.size(), 1U);
  // This drop cleared no line, which would normally end the run, but taking props keeps the combo
  // at 1.
  EXPECT_EQ(Data().comboData._comboCnt, 1);
  EXPECT_EQ(Data().energy, 2);
  // The 30 and 60 collected are not in the bar until they are paid: 2 + 90 = 92.
  Logic().PayEnergy(BoardProps::SumOf(drop.energyProps));
  EXPECT_EQ(Data().energy, 92);
}

TEST_F(GameLogicTest, PropsArePlantedOnlyOnFreeCellsAndShownNewestFirst) {
  // Shifting the full mask by two leaves just (0, 0) and (0, 1) free. The two energy props take
  // them, and the copy prop finds no place and is not planted.
  SetBoard(~CellMask{0} << 2);
  Logic().CreateEnergy(150);
  Logic().CreateEnergy(30);
  Logic().CreateCopy();
  ASSERT_EQ(Stored().blockPropList.size(), 2U);
  EXPECT_EQ(Stored().blockPropList[1].block, (Block{0, 1}));
  EXPECT_FALSE(Logic().Props().PopItemByType(Copy));
  EXPECT_EQ(Logic().Props().PopItemByType(Energy).value().value, 30);
  // The first prop was asked for with 150 but carries 120.
  EXPECT_EQ(Logic().Props().PopItemByType(Energy).value().value, 120);
}

TEST_F(GameLogicTest, AFillTakesTheFreeSlots) {
  Data().blockGroupItems = {{SmallTables::kSquare, BlockColor::Red, 1}};
  const auto slot = [](int index) { return testing::Field(&BlockGroupCacheItem::index, index); };
  EXPECT_THAT(Logic().FillNewBlock(), ElementsAre(slot(0), slot(2)));
  // The group that was waiting keeps its place at the front of the list, and the new ones follow
  // in slot order.
  EXPECT_THAT(Stored().blockGroupItems, ElementsAre(slot(1), slot(0), slot(2)));
}

TEST_F(GameLogicTest, AGroupThatACopyPropReturnsAloneAndWithNowhereToGoHasNewOnesBesideIt) {
  // One empty cell on each diagonal of four, so no line is full and no square empty, but for the top left
  // square.
  CellMask crowded = ~CellMask{0};
  for (const Block cell : kAllBlocks) {
    if (cell.column % 4 == cell.row % 4) crowded &= ~MaskOf(cell);
  }
  const CellMask topLeft = MaskOf({0, 0}) | MaskOf({0, 1}) | MaskOf({1, 0}) | MaskOf({1, 1});
  // Together with (6, 6) and (7, 7), which are empty already, these two cells make room for one
  // square in the bottom right corner.
  const CellMask roomAtTheBottom = MaskOf({6, 7}) | MaskOf({7, 6});
  // The square fills the first two rows, frozen until the freeze ends.
  const CellMask frozenRows = (crowded | RowMask(0) | RowMask(1)) & ~topLeft;
  // In each case the square goes to the top left, onto a copy prop that returns it to slot 1. A
  // count of 1 means that it waits alone, 2 that the dot is beside it, and 3 that two new groups
  // have joined it.
  struct Case {
    std::string_view name;
    CellMask board;
    int freezeTurnsLeft;  // 0 outside a freeze.
    bool withAnother;
    int waitingAfter;
  };
  for (const Case& c : {Case{"stuck", crowded & ~topLeft, 0, false, 3},
                        Case{"with room", crowded & ~topLeft & ~roomAtTheBottom, 0, false, 1},
                        Case{"beside another", crowded & ~topLeft, 0, true, 2},
                        Case{"a freeze's turn", frozenRows, 2, false, 3},
                        Case{"a freeze's last turn, which clears the rows", frozenRows, 1, false, 1}}) {
    SCOPED_TRACE(c.name);
    BeginGame(Logic());
    SetBoard(c.board);
    Data().inFreeze = c.freezeTurnsLeft > 0;
    Data().remainFreezeCnt = c.freezeTurnsLeft;
    Data().blockGroupItems = {{SmallTables::kSquare, BlockColor::Red, 1}};
    if (c.withAnother) Data().blockGroupItems.push_back({SmallTables::kDot, BlockColor::Red, 2});
    Logic().Props().Load({{{0, 0}, Copy}});
    const BlockList square{SmallTables::kSquare, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 1, BlockColor::Red};
    ASSERT_TRUE(Logic().Place(square));
    // The stored game already has the final number of groups although the one in memory is filled
    // only below. In a freeze's last turn it even allows for the rows that are about to clear.
    EXPECT_EQ(Stored().blockGroupItems.size(), c.waitingAfter) << "A kill during the move.";
    EXPECT_TRUE(Stored().GroupInSlot(1));

    // The end of the move, as the screen takes it.
    if (c.freezeTurnsLeft > 0 && Logic().NextFreeze()) {
      Logic().EndFreeze();
      Logic().ClearFullLines(true);
    }
    Logic().FillAroundReturned(1);
    EXPECT_EQ(Data().blockGroupItems.size(), c.waitingAfter);
    EXPECT_THAT(Logic().FillAroundReturned(1), IsEmpty()) << "Only once.";
  }
}

TEST_F(GameLogicTest, AFreezeKeepsItsFullLinesUntilItEndsAndThenRaisesTheBar) {
  Logic().AddEnergy(23);
  ASSERT_TRUE(Logic().IsBarFull());
  Logic().StartFreeze();
  // During a freeze, full rows are neither cleared nor scored; their cells take the freeze colour
  // and stay on the board.
  EXPECT_FALSE(CompleteRows(Logic(), 2).clear);
  EXPECT_EQ(Board().GetColor({1, 7}), BlockColor::Freeze);
  EXPECT_FALSE(Logic().NextFreeze());
  // The dot is placed on a filled cell, which the freeze allows, and its green replaces the red.
  Board().UpdateMapColor({7, 7}, BlockColor::Red);
  PlaceDot(Logic(), {7, 7});
  EXPECT_EQ(Board().GetColor({7, 7}), BlockColor::Green);
  EXPECT_FALSE(Logic().NextFreeze());
  // The third call reports the end, so this freeze lasts three turns.
  EXPECT_TRUE(Logic().NextFreeze());

  Logic().EndFreeze();
  // The two rows kept through the freeze now clear together for 200, where the same pair as a
  // first clear outside a freeze brings 20.
  EXPECT_EQ(Logic().ClearFullLines(true).value().score, 200);
  EXPECT_EQ(Board().CountDownCnt(), 1);
  EXPECT_EQ(Stored().energy, 5);
  EXPECT_EQ(Stored().maxEnergy, 50);
  Logic().EndFreeze();
  EXPECT_EQ(Data().energy, 0);
  EXPECT_EQ(Data().maxRemainFreezeCnt, 4) << "The last level's row goes on.";
}

TEST_F(GameLogicTest, WhatIsOwedAtAQuitArrivesOnceWithItsProps) {
  Logic().AddScore(990);
  Logic().Props().Load({{{0, 0}, Energy, 7}});
  CompleteRows(Logic(), 1);
  // Only the single point for the drop has been added. The row's 10 points and the energy are
  // still owed.
  EXPECT_EQ(Data().nowScore, 991);

  // The first round resumes in the running app, the second after a restart. Paying the debt again
  // would give more than 1001 points or a second energy prop.
  for (const bool restart : {false, true}) {
    if (restart) RestartAndLoad();
    ResumeGame(Logic());
    Logic().Settle();
    EXPECT_EQ(Data().nowScore, 1001);
    EXPECT_EQ(Data().energy, 8);
    // The ladder must hear of the owed points too, not just the game.
    EXPECT_EQ(Ladder().GetSelfScore(), 1001);
    EXPECT_THAT(PropValues(Logic(), Energy), ElementsAre(30));
  }
}

TEST_F(GameLogicTest, AResumedGameIsTheSavedOne) {
  Logic().StartFreeze();
  CompleteRows(Logic(), 1);
  ASSERT_FALSE(Logic().NextFreeze());  // As the end of the move does.
  Logic().CreateCopy();
  Logic().CountRevive(true);
  Logic().UsePropSuccess(PropId::BooomPropId);
  Logic().UsePropSuccess(PropId::RefreshPropId);
  // Taken after all changes, this text is the reference: the game resumed and saved again must
  // give exactly the same.
  const std::string saved = Json::ToJson(Data());
  EXPECT_THAT(saved, testing::HasSubstr(R"("videoCnt":1,"reviveCnt":1,"refreshCnt":1)"));
  EXPECT_THAT(saved, testing::HasSubstr(R"("reviveRemainDiffCnt":3,"refreshRemainDiffCnt":2)"));

  RestartAndLoad();
  Logic().SaveGameData();  // With no game in memory, this must leave the stored one alone.
  ResumeGame(Logic());
  // The copy prop planted before the restart must not be handed out as new, or it would be
  // presented a second time.
  EXPECT_FALSE(Logic().Props().PopItemByType(Copy));
  Logic().SaveGameData();
  EXPECT_EQ(Prefs::GetString(KeyConfig::GameData_Key), saved);
}

TEST_F(GameLogicTest, AStoredGameThatCannotBePlayedIsNotResumed) {
  // Each entry breaks one rule: a board that is too short, an unknown shape, two groups in one
  // slot, a prop below the last row, missing rules for the normal case, and a freeze with no turns
  // left.
  void (*const faults[])(GameData&) = {
      [](GameData& g) { g.blocks = "1,2,"; },
      [](GameData& g) { g.blockGroupItems[0].id = 99; },
      [](GameData& g) { g.blockGroupItems[0].index = g.blockGroupItems[1].index; },
      [](GameData& g) { g.blockPropList = {{{8, 0}, Copy}}; },
      [](GameData& g) { g.blockDifficult.normal.reset(); },
      [](GameData& g) { g.inFreeze = true; },
  };
  // The untouched game must be playable, or the refusals below would prove nothing about the
  // faults.
  ASSERT_TRUE(Stored().start);
  for (const auto& spoil : faults) {
    // Each fault is applied to a new copy, so they don't pile up.
    GameData spoilt = Data();
    spoil(spoilt);
    Prefs::SetString(KeyConfig::GameData_Key, Json::ToJson(spoilt));
    // The loop variable is a reference into the array, so subtracting the array's start gives the
    // number of the fault.
    EXPECT_FALSE(Stored().start) << "Fault " << &spoil - faults;
  }
}

TEST_F(GameLogicTest, TheEndCountsWhatIsOwedButAGameGivenUpIsNotCounted) {
  const PlayerInfoManager& player = PlayerInfoManager::Instance();
  CompleteRows(Logic(), 1);
  Logic().GameEnd(true);
  // 1 for the drop and 10 for the row that was still owed when the game ended.
  EXPECT_EQ(player.GetMaxScore(), 11);
  EXPECT_FALSE(Stored().start);

  BeginGame(Logic());
  Finish(3000, false);
  // Only the first game was counted. The 3000 points of the one given up still reach the ladder,
  // as the next line shows.
  EXPECT_EQ(player.GetGameCnt(), 1);
  EXPECT_EQ(Ladder().GetInfo().maxScore, 3000);
  EXPECT_THAT(Logic().Props().All(), IsEmpty());
}

TEST_F(GameLogicTest, AReviveIsOfferedOnlyOnlineBelowTheLimitWithAnAdReadyEvenToACardHolder) {
  const int limit = Logic().Config().Tuning().Revive_MaxCnt;
  const auto offered = [](int cards, int revives) {
    // Emptying the props first makes the number of cards exact, since AddPropCnt adds to what is
    // there.
    PropManager::Instance().ResetData();
    PropManager::Instance().AddPropCnt(PropId::BooomPropId, cards);
    Data().reviveCnt = revives;
    return Logic().CanShowVideoAd();
  };
  // An ad takes time to become ready, and without one even the first stage would refuse the
  // revive.
  game->WaitUntil([] { return VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low); }, 3600);
  // The order matters, as each stage builds on the one before: the network goes off, then it
  // returns while the ads are switched off.
  for (const std::string_view stage : {"online with an ad", "offline", "online without an ad"}) {
    SCOPED_TRACE(stage);
    if (stage == "offline") game->SetNetwork(false);
    if (stage == "online without an ad") {
      game->SetNetwork(true);
      LocalAds::SetMode(LocalAds::Mode::None);
      ASSERT_FALSE(VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low));
    }
    for (const int cards : {0, 3}) {
      SCOPED_TRACE(cards);
      EXPECT_EQ(offered(cards, 0), stage == "online with an ad");
      // The last revive below the limit is still offered; the one at the limit never is, whatever
      // the stage.
      EXPECT_EQ(offered(cards, limit - 1), stage == "online with an ad");
      EXPECT_FALSE(offered(cards, limit));
    }
  }
}

TEST_F(GameLogicTest, TheDaysFirstGameAndTheOneAfterARunOfDecentGamesAreEased) {
  const auto eased = [] {
    // The score is raised just for the question and put back to 0, so that Finish later ends the
    // game with exactly the score it is given.
    Data().nowScore = 101;
    // A dot as the first group shows that the first pool was used, which is the sign of an eased
    // game here.
    const bool fromTheFirstPool = Logic().CreateBlockGroupList(false).at(0).id == SmallTables::kDot;
    Data().nowScore = 0;
    return fromTheFirstPool;
  };
  EXPECT_TRUE(eased());
  // The record carries the date in its key, so the move by 24 hours below leads to a new one and
  // the next game is eased again.
  EXPECT_EQ(Prefs::GetString("GameDataFirst_Key_2025_6_11"), R"({"effectGame":false})");
  // The best, a decent game, a new best that ends the run, a decent one, and one of only half the best.
  for (const int score : {800, 500, 900, 451, 450}) {
    Finish(score);
    EXPECT_FALSE(eased()) << score;
  }
  // This equals the best score without beating it, so it doesn't end the run the way the first 900
  // did, and the next game is eased.
  Finish(900);
  EXPECT_TRUE(eased());
  // The eased game uses up the run, so another decent score right after it doesn't ease the next
  // one.
  Finish(800);
  EXPECT_FALSE(eased());
  EXPECT_EQ(PlayerInfoManager::Instance().GetGameEffectCnt(), 0);

  game->MoveClock(24 * 3600);
  // A score of 0 is no decent game, so the easing that follows can come only from the new day.
  Finish(0);
  EXPECT_TRUE(eased());
}

class ShippedShapesTest : public StartedGameTest {};

TEST_F(ShippedShapesTest, BothModesHaveEveryRotationOfAtLeastThirtyFiveShapes) {
  const Task<> normal = SceneManager::Instance().LoadNormalGameInfo();
  const Task<> tree = SceneManager::Instance().LoadTreeGameInfo();
  // The two loads run side by side, and their tables may be read only when both are done.
  game->WaitUntil([&] { return normal.IsDone() && tree.IsDone(); });
  const GenerationConfig* const configs[] = {&GameConfigManager::Instance(),
                                             &TreeGameConfigManager::Instance()};
  for (const GenerationConfig* config : configs) {
    std::set<CellMask> shapes;
    std::set<CellMask> turned;
    // Ids count up from 1 without gaps, and the first unknown id gives a shape without cells,
    // which ends the loop.
    for (int id = 1; !config->GetBlockShapeById(id).Offsets().empty(); ++id) {
      const std::vector<Block>& cells = config->GetBlockShapeById(id).Offsets();
      const int lastRow = std::ranges::max(cells, {}, &Block::row).row;
      CellMask mask = 0;
      // A quarter turn: (row, column) becomes (column, lastRow - row). A column of three at (0,
      // 0), (1, 0), (2, 0) becomes (0, 2), (0, 1), (0, 0), a row that again starts in the corner.
      for (const Block cell : cells) mask |= MaskOf({cell.column, lastRow - cell.row});
      shapes.insert(config->GetBlockShapeById(id).MaskAt(0));
      turned.insert(mask);
    }
    EXPECT_GE(shapes.size(), 35U);
    // If one quarter turn maps the set onto itself, repeating it does too, so all four rotations
    // of each shape are present.
    EXPECT_EQ(turned, shapes);
  }
}

}  // namespace
}  // namespace tavinore
