/*
 * Makes a second thing happen while a move is still playing out: another drop, a replay, leaving,
 * or a kill. The board's logic changes at the drop, while scores, energy and returned groups
 * arrive later, and these tests check that the late arrivals reach the right game, once. Most
 * stage a small board, act without waiting, and call Rest() before reading the outcome. In the
 * pictures a hash is a block, a star a frozen block, c a copy prop and e an energy prop, and
 * positions are given as row, then column.
 */
#include <gmock/gmock.h>

#include <map>

#include "app/profile/PlayerInfoManager.h"
#include "engine/BlockGameManager.h"
#include "support/BoardTest.h"

namespace tavinore {
namespace {

using testing::ElementsAre;

// A move goes on for seconds after its drop, and the player does not wait for it.
class MoveOverlapTest : public BoardTest {
 protected:
  // A standing pair at the top right clears two lines, whose praise is the longest wait of a move.
  static Picture TwoLines() { return {"#######", "#######", "", "#"}; }
  // The pair covers column 7 of rows 0 and 1, the two gaps that TwoLines leaves.
  void ClearTwoLines() { game->Drop(0, {0, 7}); }
};

TEST_F(MoveOverlapTest, LeavingKeepsTheScoreTheEnergyAndTheGroupThatWereStillOnTheirWay) {
  Enter(Staged({"#######c", "#######e", "", "#"}, {kStandingPair}));
  // One point for each of the two blocks placed, plus the score of two lines cleared together.
  const int earned = 2 + LineScore(2);
  ClearTwoLines();
  Leave();
  game->Frames(3 * kSecond);
  game->Tap("UIHome", "@btn_play");
  game->Until(screen);
  Rest();
  EXPECT_EQ(game->Game().data.nowScore, earned);
  EXPECT_EQ(game->Game().data.energy, 1 + kPropEnergy);
  // The copy prop gave the pair back, so the tray was not empty and no new groups were dealt
  // beside it.
  EXPECT_THAT(WaitingShapes(), ElementsAre(kStandingPair));
}

TEST_F(MoveOverlapTest, NothingOfAMoveReachesTheGameThatReplacesIt) {
  game->SetNetwork(false);
  Enter(Staged({"#######c", "#######e"}, {kStandingPair}));
  const int earned = 2 + LineScore(2);
  ClearTwoLines();
  FromPause("@img_replay");
  const std::vector<int> dealt = WaitingShapes();
  Rest();
  // The replaced game still gets its full score here, while the new game's save, energy and score
  // text stay at zero. Its groups are also those dealt at the start, without the pair that the
  // copy prop was returning.
  EXPECT_EQ(BlockGameManager::Instance().NowScore(), earned);
  EXPECT_EQ(Stored().nowScore, 0);
  EXPECT_EQ(game->Game().data.energy, 0);
  EXPECT_EQ(game->Text(screen, "score/@txt_score"), "0");
  EXPECT_EQ(WaitingShapes(), dealt);
}

TEST_F(MoveOverlapTest, TheFinalScoreIncludesTheLineThatWasStillFlying) {
  game->SetNetwork(false);
  Picture picture = Crowded();
  // The dot fills the one gap in the first row, and the big square that remains fits nowhere, so
  // the game ends while the line's points are still on their way.
  picture[0] = ".#######";
  Enter(Staged(picture, {kDot, kBigSquare}));
  const int earned = 1 + LineScore(1);
  game->Drop(0, {0, 0});
  game->Until("UIGameResult");
  EXPECT_EQ(PlayerInfoManager::Instance().GetMaxScore(), earned);
  EXPECT_EQ(game->Text(screen, "score/@txt_score"), std::to_string(earned));
  EXPECT_FALSE(Stored().start);
}

TEST_F(MoveOverlapTest, TwoMovesDealOnce) {
  Enter(Staged(TwoLines(), {kStandingPair, kDot}));
  ClearTwoLines();
  game->Drop(1, {0, 3});
  const std::vector<int> dealt = WaitingShapes();
  ASSERT_EQ(dealt.size(), kSlotCount);
  // This origin lies below the dot in row 0 and to the right of the block in row 3, so the new
  // group meets neither. Had the end of the first move dealt again, the two groups left over would
  // not be dealt[1] and dealt[2].
  game->Drop(0, {1, 2});
  Rest();
  EXPECT_THAT(WaitingShapes(), ElementsAre(dealt[1], dealt[2]));
}

TEST_F(MoveOverlapTest, AGroupOnItsWayBackIsNotDealtOver) {
  Enter(Staged({"#######c", "#######", "", "#"}, {kStandingPair, kDot}));
  ClearTwoLines();
  // Both slots are now empty, but the pair is still coming back. Dealing at this point would put
  // new groups where it lands.
  game->Drop(1, {5, 5});
  Rest();
  EXPECT_THAT(WaitingShapes(), ElementsAre(kStandingPair));
}

TEST_F(MoveOverlapTest, AMoveFromBeforeTheFreezeSpendsNoTurnOfIt) {
  GameData staged = Staged(TwoLines(), {kStandingPair, kDot, kDot});
  // Two short of a full bar, the freeze has begun by the second drop, while the first move is
  // still running. That move ends inside the freeze, and no turn may be taken off for it.
  staged.energy = staged.maxEnergy - 2;
  Enter(staged);
  ClearTwoLines();
  game->Drop(1, {5, 5});
  ASSERT_TRUE(game->Game().data.inFreeze);
  Rest();
  EXPECT_EQ(game->Game().data.remainFreezeCnt, staged.maxRemainFreezeCnt);
}

TEST_F(MoveOverlapTest, EachQuickDropInAFreezeSpendsOneTurn) {
  // Of three turns, two drops leave one. Each dot takes an energy prop, so the second falls while
  // the first move's energy is in flight.
  Enter(Frozen(Staged({"e.e"}, {kDot, kDot, kDot}), 3));
  game->Drop(0, {0, 0});
  game->Drop(1, {0, 2});
  Rest();
  EXPECT_EQ(game->Game().data.remainFreezeCnt, 1);
}

TEST_F(MoveOverlapTest, EnergyInFlightSavesAGameThatTheNextMoveWouldEnd) {
  Picture picture = Crowded();
  picture[0] = "e###.###";
  GameData staged = Staged(picture, {kDot, kDot, kBigSquare});
  // The prop brings exactly what the bar lacks. After both dots only the big square is left, which
  // fits nowhere outside a freeze, so the energy under way has to count before the game is
  // declared over.
  staged.energy = staged.maxEnergy - kPropEnergy;
  Enter(staged);
  game->Drop(0, {0, 0});
  game->Drop(1, {1, 1});
  Rest();
  EXPECT_EQ(game->Game().state, GameState::InGame);
  EXPECT_TRUE(game->Game().data.inFreeze);
}

TEST_F(MoveOverlapTest, TheWarningUnderAHeldGroupReckonsWithTheMoveBefore) {
  Picture picture = Crowded();
  picture[0] = "e###.###";
  for (const bool fillsTheBar : {false, true}) {
    GameData staged = Staged(picture, {kDot, kDot, kBigSquare});
    if (fillsTheBar) staged.energy = staged.maxEnergy - kPropEnergy;
    Enter(staged);
    game->Drop(0, {0, 0});
    // The group is held over the board, not released. The warning shows when dropping it would end
    // the game, and must stay away when the energy in flight is about to start a freeze.
    game->Carry(1, {1, 1});
    EXPECT_EQ(game->IsVisible(screen, "@img_dieTime"), !fillsTheBar);
    game->Frames(kSecond);
    EXPECT_EQ(game->IsVisible(screen, "1_1/@img_freeze"), fillsTheBar);
    game->Up({});
    Leave();
  }
}

TEST_F(MoveOverlapTest, ABlockDroppedAheadOfTheSweepStays) {
  Enter(Frozen(Staged({"********", "********"}, {kDot, kSquare, kDot}), 1));
  game->Drop(0, {5, 5});
  // The first drop used the last turn, and the far end of row 0 is still painted as frozen. The
  // square then lands on cells that the sweep has yet to reach on screen.
  ASSERT_EQ(game->Game().painted[7], BlockColor::Freeze);
  game->Drop(1, {0, 6});
  Rest();
  // One block of the dot and four of the square remain: the sweep may take the sixteen frozen
  // blocks but not the new ones.
  EXPECT_EQ(BlockCount(), 5);
  EXPECT_EQ(game->Game().data.nowScore, 5 + LineScore(2, true));
}

TEST_F(MoveOverlapTest, AKillInAnyFrameOfAMoveResumesWithAllItEarned) {
  for (const bool inFreeze : {false, true}) {
    const GameData staged = Staged({"#######e", "#######", "", "#"}, {kStandingPair});
    Enter(inFreeze ? Frozen(staged, 1) : staged);
    ClearTwoLines();
    // Keyed by their text, so that frames with an equal save are resumed once.
    std::map<std::string, GameData> saves;
    for (int frame = 0; frame < 4 * kSecond; ++frame, game->Frames(1))
      saves[Json::ToJson(Stored())] = Stored();
    const GameData finished = game->Game().data;
    Leave();

    for (const auto& [text, save] : saves) {
      SCOPED_TRACE(text);
      Enter(save);
      Rest();
      EXPECT_EQ(game->Game().state, GameState::InGame);
      EXPECT_EQ(WaitingShapes().size(), kSlotCount);
      EXPECT_EQ(game->Game().data.inFreeze, finished.inFreeze);
      EXPECT_EQ(game->Game().data.nowScore, finished.nowScore);
      EXPECT_EQ(game->Game().data.energy, finished.energy);
      Leave();
    }
  }
}

TEST_F(MoveOverlapTest, AReturnedGroupUsedAgainInAFreezeLeavesThreeNewOnes) {
  // The square takes a copy prop and an energy prop, and fits nowhere on empty cells, but the freeze lets it
  // be dropped again on filled ones while the energy still flies.
  const Picture picture{"c.######", ".e#####.", "####..##", ".######.",
                        ".##.####", "#..#####", "#####.#.", "###.##.#"};
  Enter(Frozen(Staged(picture, {kSquare, kNoGroup, kNoGroup}), 3));
  game->Drop(0, {0, 0});
  // Rows 4 and 5 are filled in columns 4 and 5, so this drop is possible only in the freeze. It
  // uses the second of three turns, which leaves the freeze running.
  game->Drop(0, {4, 4});
  Rest();
  EXPECT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(game->Game().groups.size(), kSlotCount);
  EXPECT_EQ(game->Game().data.blockGroupItems.size(), kSlotCount);
}

TEST_F(MoveOverlapTest, AFreezeOwedWhileTheLastTurnsEnergyFliesStartsWhenItLands) {
  // The last turn of a freeze collects energy, and the next group, lifted while it flies, ends the freeze and
  // is dropped outside it. With the energy that flies, the next level's bar is full. Outside a freeze
  // nothing else fits.
  Picture picture = Crowded();
  picture[0] = "e###.###";
  GameData staged = Frozen(Staged(picture, {kDot, kDot, kBigSquare}), 1);
  staged.energy = staged.maxEnergy + 50;
  Enter(staged);
  game->Drop(0, {0, 0});
  game->Drop(1, {1, 1});
  game->Frames(kSecond / 2);
  // Read half a second in and compared at the end: the save must already hold the freeze that the
  // player sees start later.
  const bool owed = Stored().inFreeze;
  Rest();
  EXPECT_EQ(game->Game().state, GameState::InGame);
  EXPECT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(owed, game->Game().data.inFreeze) << "What a kill would have resumed to.";
  EXPECT_EQ(Stored().energy, game->Game().data.energy);
}

TEST_F(MoveOverlapTest, FullLinesInASavedGameAreClearedAndScoredOutsideAFreeze) {
  // Nothing is dropped, so the score is that of the line alone, and the block in row 2 is what
  // remains. The frozen row further down stays whole, since lines are not cleared while a freeze
  // lasts.
  Enter(Staged({"########", "", "#"}, {}));
  Rest();
  EXPECT_EQ(BlockCount(), 1);
  EXPECT_EQ(game->Game().data.nowScore, LineScore(1));
  Leave();

  Enter(Frozen(Staged({"********"}, {kDot}), 2));
  Rest();
  EXPECT_EQ(BlockCount(), kBoardSize);
}

}  // namespace
}  // namespace tavinore
