/*
 * Plays staged rounds of the tree event's board game and checks what survives when a move is cut
 * short by leaving, a kill, a lost connection or the end of the period. A test stages a board and
 * hand, saves a track of milestones first if it needs one, enters the game and drops a group. It
 * then either lets the board come to rest or breaks off earlier, and compares the live game, the
 * stored one, the screens and the banked water. The parameterized suite repeats two such
 * interruptions for a series of moments in a game.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "app/flow/SceneManager.h"
#include "app/utils/StringUtils.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "services/props/PropManager.h"
#include "support/TreeEventTest.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGamePropManager.h"

namespace tavinore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum BlockGameItemType;

constexpr std::string_view kCards = "UIGameMagicTime";
constexpr std::string_view kWaterLabel = "@txt_value";
// Row 0, column 7, counted from zero: the one gap in the first row of the boards staged with
// "#######.".
constexpr Block kEndOfFirstRow{0, 7};

class TreeGameTest : public TreeEventTest {
 protected:
  // A dot at the end of the first row clears it.
  static GameData OneDotShort() { return Staged({"#######.", "#"}, {kDot, kDot, kDot}); }
  // The same, but what is left then fits nowhere unless the middle is blasted clear.
  static GameData LastDot() {
    // Only the first row of the crowded board is opened, up to one gap. Once the dot clears it,
    // that single row of eight cannot take the nine cells of the big square, and the third slot is
    // empty, so no move is left.
    Picture picture = Crowded();
    picture[0] = "#######.";
    return Staged(picture, {kDot, kBigSquare, kNoGroup});
  }

  // Before the first game of the run.
  static void SetTrack(std::vector<TreeRankPropItem> milestones) {
    // Each milestone pairs a score with the item it brings. The scores are absolute, not steps
    // from one to the next: with {1, Card} twice, a single dot worth one point earns both cards.
    const TreeRankPropInfo track{.createNowScore = 100'000, .treeRankPropItems = std::move(milestones)};
    SavedRecord::Save(KeyConfig::TreeGameProp_Key, track, "");
  }

  // In place of a touch, since the hand is left to chance.
  const CardRule& Choose(CardType type) {
    // The dialog must be up before the choice is made, so this also serves as the check that a
    // card was offered at all.
    game->Until(kCards);
    // Takes the lowest card id whose rule has the wanted type. The type has to occur in the table,
    // since nothing else ends the search.
    int cardId = 1;
    while (TreeGameConfigManager::Instance().GetCardRuleByCardId(cardId)->cardType != type) ++cardId;
    // The choice goes straight to the manager, whatever cards were dealt, and the dialog is closed
    // by hand because no touch does it.
    TreeCardManager::Instance().SelectedCardId(cardId);
    UIManager::Instance().HideUI(kCards);
    return *TreeGameConfigManager::Instance().GetCardRuleByCardId(cardId);
  }

  // The extra second gives a restored game time to bring up what it still owes, such as a card
  // choice.
  void Resume() {
    game->Show(screen);
    game->Frames(kSecond);
  }

  void ConfirmTheEnd() {
    // The notice may take up to eleven seconds to appear. It is then left open for ten more, so
    // that whatever was still running has time to interfere before the tap, and the five seconds
    // after it let the screens settle.
    game->Until("UITreeExpired", 11 * kSecond);
    game->Frames(10 * kSecond);
    game->Tap("UITreeExpired", "@img_ok");
    game->Frames(5 * kSecond);
  }

  // Without the backdrop, the menu and the effect layer.
  std::vector<std::string> Screens() const {
    // Works on a copy and keeps the order of the remaining screens, so a test can name the exact
    // list and notice a stray dialog.
    std::vector<std::string> screens = game->Screens();
    for (const char* part : {"UIBg", "UIBottomMenu", "UIEffect"}) std::erase(screens, part);
    return screens;
  }

  std::string WaterLabel() const { return game->Text(screen, kWaterLabel); }
  int PropsShown() const { return game->Find(screen, "@go_gameItems").node->ChildCount(); }
  static int Water() { return Tree().GetInfo().saveWaterCnt; }
};

TEST_F(TreeGameTest, TheWaterLabelsShowWhatIsBanked) {
  Enter(OneDotShort());
  // The dot is held over the gap without being let go, so the label is read as a preview first.
  // The returned position is where the finger has to be lifted.
  const Vec2 finger = game->Carry(0, kEndOfFirstRow);
  EXPECT_EQ(WaterLabel(), "2");
  game->Up(finger);
  // Half a second after the drop the label still shows the two, while the total below stays at x0.
  // The total only follows once the board has come to rest.
  game->Frames(kSecond / 2);
  EXPECT_EQ(WaterLabel(), "2");
  EXPECT_EQ(game->Text(screen, "@txt_water"), "x0");
  Rest();
  EXPECT_EQ(game->Text(screen, "@txt_water"), "x2");
  Leave();

  // Lines that a kill left full are swept without any preview.
  Enter(Staged({"********", "********", "#"}, {kDot, kDot, kDot}));
  game->WaitUntil([this] { return game->IsVisible(screen, kWaterLabel); });
  EXPECT_EQ(WaterLabel(), "16");
  // The 2 banked by the first game and the 16 of the sweep make 18, so the bank carries over from
  // one game to the next.
  EXPECT_EQ(Water(), 18);
}

TEST_F(TreeGameTest, LeavingRightAfterAClearKeepsItsScoreWaterAndCard) {
  // The dot alone is worth one point, so a milestone at 2 is reached only through the score of the
  // cleared line.
  SetTrack({{2, Card}});
  Enter(OneDotShort());
  const int score = 1 + LineScore(1);
  game->Drop(0, kEndOfFirstRow);
  // No frame runs between the drop and leaving, so the clear has had no time to play out. The
  // three seconds after it show that the earned card does not open its dialog over the home
  // screen.
  Leave();
  game->Frames(3 * kSecond);
  EXPECT_THAT(Screens(), ElementsAre("UIHome"));
  EXPECT_EQ(Water(), 2);

  Restart();
  Resume();
  EXPECT_EQ(game->Game().data.nowScore, score);
  // The card earned before leaving is offered after the restart. It must come exactly once, hence
  // the check that no second dialog follows.
  Choose(CardType::NormalClearScoreAdd);
  Rest();
  EXPECT_FALSE(game->IsShown(kCards));
}

TEST_F(TreeGameTest, AGameKilledBeforeItsScoreLandedStillBringsItsCardAndProp) {
  SetTrack({{2, Card}, {3, Energy}});
  Enter(OneDotShort());
  game->Drop(0, kEndOfFirstRow);
  // The restart follows the drop without a frame in between. Both milestones lie above the single
  // point of the dot, so the card and the prop can only come from a line score that was stored or
  // worked out again.
  Restart();
  Resume();
  EXPECT_TRUE(game->IsShown(kCards));
  EXPECT_EQ(PropsShown(), 1);
}

TEST_F(TreeGameTest, AKillInAnyFrameOfAnEnergyCardsFlightResumesInTheFreezeThatItStarts) {
  SetTrack({{1, Card}});
  // Once the dot is down, only the freeze that the card brings keeps the game going.
  GameData staged = Staged(Crowded(), {kDot, kBigSquare, kBigSquare});
  // The dot adds one energy and leaves the bar one short of full, so it is the card and not the
  // drop that starts the freeze.
  staged.energy = staged.maxEnergy - 2;
  Enter(staged);
  game->Drop(0, {0, 0});
  Choose(CardType::GetEnergy);
  std::vector<std::unique_ptr<TemporaryDirectory>> kept;
  // The state is kept before each frame is run, so the instant right after the choice is covered
  // as well. The copies are replayed only after the live game has left.
  for (int frame = 0; frame < 2 * kSecond; ++frame, game->Frames(1)) KeepWhatAKillWouldLeave(kept);
  Rest();
  ASSERT_TRUE(game->Game().data.inFreeze);
  Leave();

  // Leaving while the energy flies starts the freeze too.
  Enter(staged);
  game->Drop(0, {0, 0});
  Choose(CardType::GetEnergy);
  Leave();
  Resume();
  EXPECT_TRUE(game->Game().data.inFreeze);

  ASSERT_FALSE(kept.empty());
  for (const auto& store : kept) {
    // The trace gives the index of the kept state, which tells how early in the flight a failing
    // kill came.
    SCOPED_TRACE(&store - kept.data());
    RestartAfterKill(*store);
    Resume();
    // A kill before the choice was stored offers it again.
    if (game->IsShown(kCards)) Choose(CardType::GetEnergy);
    Rest();
    EXPECT_EQ(game->Game().state, GameState::InGame);
    EXPECT_TRUE(game->Game().data.inFreeze);
  }
}

TEST_F(TreeGameTest, AKillInAnyFrameOfTheDropThatStartsAFreezeKeepsTheTurnsOfALongWinter) {
  // One card that lengthens the next freeze is already held. It is written to the preferences, and
  // the restart makes the manager read it.
  Prefs::SetString(KeyConfig::TreeCard_Key,
                   Json::ToJson(TreeCardInfo{.addLimitMap = {{CardId::kFreezeTurns, 1}}}));
  Restart();
  GameData staged = OneDotShort();
  staged.energy = staged.maxEnergy - 1;
  Enter(staged);
  // The freeze must last its normal turns plus those of the one card: with 3 and a param of 2 that
  // would be 5. A kill may neither lose the extra turns nor add them twice, and the card must be
  // used up in either case.
  const int turns = staged.maxRemainFreezeCnt +
                    TreeGameConfigManager::Instance().GetCardRuleByCardId(CardId::kFreezeTurns)->param;
  const auto winters = [] { return TreeCardManager::Instance().GetLimitCnt(CardId::kFreezeTurns); };
  game->Drop(0, kEndOfFirstRow);
  std::vector<std::unique_ptr<TemporaryDirectory>> kept;
  for (int frame = 0; frame < 2 * kSecond; ++frame, game->Frames(1)) KeepWhatAKillWouldLeave(kept);
  Rest();
  ASSERT_EQ(game->Game().data.remainFreezeCnt, turns);
  ASSERT_EQ(winters(), 0);
  Leave();

  ASSERT_FALSE(kept.empty());
  for (const auto& store : kept) {
    SCOPED_TRACE(&store - kept.data());
    RestartAfterKill(*store);
    Resume();
    Rest();
    EXPECT_TRUE(game->Game().data.inFreeze);
    EXPECT_EQ(game->Game().data.remainFreezeCnt, turns);
    EXPECT_EQ(winters(), 0);
  }
}

TEST_F(TreeGameTest, ALongWinterChosenBetweenTheDropThatFillsTheBarAndItsFreezeLengthensIt) {
  // The drop fills the bar, and its cell passes a card milestone; the choice comes while the move still shows
  // its clear and flies its energy.
  SetTrack({{1, Card}});
  // The gap at row 0, column 7 is the last one in both the first row and the last column, so a
  // single dot clears the two together.
  GameData staged =
      Staged({"#######e", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#"},
             {kDot, kDot, kDot});
  staged.energy = staged.maxEnergy - 1;
  Enter(staged);
  game->Drop(0, {0, 7});
  const CardRule& winter = Choose(CardType::FreezeStepAdd);
  // Choose goes by type and takes the lowest id, so this makes sure that it picked the very card
  // whose counter is read below.
  ASSERT_EQ(winter.cardId, CardId::kFreezeTurns);
  // The live logic shows that the bar is full but the freeze has not begun. Without this the test
  // could pass on a card that came too late or too early.
  ASSERT_FALSE(BoardScreen::Shown()->Logic().Data().inFreeze);
  Rest();
  ASSERT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(game->Game().data.remainFreezeCnt, staged.maxRemainFreezeCnt + winter.param);
  EXPECT_EQ(TreeCardManager::Instance().GetLimitCnt(CardId::kFreezeTurns), 0);
}

TEST_F(TreeGameTest, ALongWinterAtItsLimitIsNotDealtWhileAFreezeOwesItsTurns) {
  SetTrack({{1, Card}});
  // Two of these cards are held, which is as many as the rule allows. The freeze would use them
  // up, but until it starts they still count against the limit.
  Prefs::SetString(KeyConfig::TreeCard_Key,
                   Json::ToJson(TreeCardInfo{.addLimitMap = {{CardId::kFreezeTurns, 2}}}));
  Restart();
  GameData staged =
      Staged({"#######e", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#"},
             {kDot, kDot, kDot});
  staged.energy = staged.maxEnergy - 1;
  Enter(staged);
  const CardRule& winter = *TreeGameConfigManager::Instance().GetCardRuleByCardId(CardId::kFreezeTurns);
  ASSERT_EQ(winter.addLimit, 2);
  game->Drop(0, {0, 7});
  game->Until(kCards);
  ASSERT_FALSE(BoardScreen::Shown()->Logic().Data().inFreeze) << "The choice comes before the freeze.";
  EXPECT_EQ(TreeCardManager::Instance().GetLimitCnt(CardId::kFreezeTurns), winter.addLimit);
  // The deal is random, so one hand without the card would prove little; twenty in a row make a
  // chance pass unlikely.
  for (int deal = 0; deal < 20; ++deal)
    EXPECT_THAT(TreeCardManager::Instance().CreateNewCard(), Not(Contains(CardId::kFreezeTurns)));
}

TEST_F(TreeGameTest, TheGroupsStayLockedUntilEveryChoiceIsMade) {
  // Both milestones sit at one point, so the first dot earns two choices that are offered one
  // after the other.
  SetTrack({{1, Card}, {1, Card}});
  Enter(OneDotShort());
  game->Drop(0, {4, 4});
  game->Drop(1, {5, 5});
  Choose(CardType::NormalClearScoreAdd);
  // This drop falls between the two choices and must be refused like the one before it. Two dots
  // are therefore still waiting.
  game->Drop(1, {5, 5});
  EXPECT_THAT(WaitingShapes(), ElementsAre(kDot, kDot));

  const CardRule& bonus = Choose(CardType::NormalClearScoreAdd);
  game->Drop(1, kEndOfFirstRow);
  Rest();
  // The two dots give 2 points, and the bonuses add up before they are applied to the line. With a
  // param of 10 each, the line would count 120 percent, not 121.
  EXPECT_EQ(game->Game().data.nowScore, 2 + LineScore(1) * (100 + 2 * bonus.param) / 100);
}

TEST_F(TreeGameTest, ACardEarnedByTheLastMoveIsOfferedBeforeTheGameEnds) {
  SetTrack({{2, Card}, {3, Copy}});
  // Without a network no ad can offer a revival, so only the card can keep this game going.
  game->SetNetwork(false);
  Enter(LastDot());
  game->Drop(0, kEndOfFirstRow);
  Choose(CardType::ReviveProp);
  EXPECT_EQ(StringUtils::ToInts(Stored().blocks).at(Block{3, 4}.Index()), BlockColor::None)
      << "A kill during the fuse keeps the blast.";
  Rest();
  EXPECT_EQ(game->Game().state, GameState::InGame);
  // The blast of a card is not counted as a revival.
  EXPECT_EQ(game->Game().data.reviveCnt, 0);
  EXPECT_EQ(PropsShown(), 1) << "Its marker was reached during the blast.";
}

TEST_F(TreeGameTest, ARevivalCardPaysInPlaceOfTheAdOnlyWhereAnAdWouldBeOffered) {
  PropManager::Instance().ResetData();
  PropManager::Instance().AddPropCnt(PropId::BooomPropId, 1);
  // Each round takes away just one of the two conditions: offline there would be an ad to show,
  // and online there is none. In both the game goes on to its result and the revival card stays
  // unspent.
  for (const bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "without an ad");
    game->SetNetwork(!offline);
    LocalAds::SetMode(offline ? LocalAds::Mode::Fill : LocalAds::Mode::None);
    Enter(Staged(Crowded(), {kBigSquare}));
    EXPECT_EQ(game->Game().state, GameState::Wait_Start) << "The card is not enough.";
    game->Until("UITreeGameResult");
    game->Frames(kSecond);
    game->Back();
    game->UntilHidden(screen);
  }
  EXPECT_EQ(PropManager::Instance().GetPropCnt(PropId::BooomPropId), 1);

  game->SetNetwork(true);
  LocalAds::SetMode(LocalAds::Mode::Fill);
  // The offer depends on an ad being ready, so the game is entered only after the ads have loaded.
  WaitForAds();
  Enter(Staged(Crowded(), {kBigSquare}));
  ReviveWithTheCard();
  game->WaitUntil([this] { return game->Game().state == GameState::InGame; });
  game->Drop(0, {2, 2});
  // The square fits only because the revival made room, and its nine cells give one point each.
  EXPECT_EQ(game->Game().data.nowScore, 9);
}

TEST_F(TreeGameTest, ACardThatMakesNoRoomLetsTheGameEnd) {
  SetTrack({{2, Card}});
  game->SetNetwork(false);
  Enter(LastDot());
  const int score = 1 + LineScore(1);
  game->Drop(0, kEndOfFirstRow);
  Choose(CardType::NormalClearScoreAdd);
  game->Until("UITreeGameResult");
  // The card chosen afterwards does not raise the line that earned it, so the best score is the
  // plain one.
  EXPECT_EQ(Tree().GetMaxScore(), score);
}

TEST_F(TreeGameTest, AChoiceEarnedWhileTheWheelOpensFollowsIt) {
  SetTrack({{2, Card}});
  Enter(OneDotShort());
  // The marked cell lies in the row about to be cleared, which is what brings up the wheel.
  SurpriseLuckyManager::Instance().surpriseBlock = Block{0, 0};
  game->Drop(0, kEndOfFirstRow);
  game->Until("UISurpriseLucky");
  game->Frames(2 * kSecond);
  EXPECT_FALSE(game->IsShown(kCards));
  game->Back();
  Choose(CardType::ComboClearScoreAdd);
  Rest();

  // The wheel was closed without being used, so the button still opens it.
  game->Tap(screen, "@btn_lucky");
  game->Until("UISurpriseLucky");
}

TEST_F(TreeGameTest, TheWheelWaitsForAnOpenChoice) {
  SetTrack({{3, Card}});
  // The upright pair fills the gaps of the first two rows at once. Its two cells stay below the
  // milestone of 3, so the card again needs the score of the clear.
  Enter(Staged({"#######.", "#######.", "#"}, {kStandingPair, kDot, kDot}));
  SurpriseLuckyManager::Instance().surpriseBlock = Block{0, 0};
  game->Drop(0, kEndOfFirstRow);
  game->Frames(5 * kSecond);
  EXPECT_THAT(Screens(), ElementsAre(screen, kCards));
  Choose(CardType::ReviveProp);
  game->Until("UISurpriseLucky");
  EXPECT_EQ(game->Game().state, GameState::InGame);
}

TEST_F(TreeGameTest, AnEnergyCardStartsAFreezeButSpendsNoneOfItsTurns) {
  SetTrack({{1, Card}, {1, Card}});
  GameData nearlyFull = OneDotShort();
  // One energy from the dot leaves the bar one short. The first card starts the freeze and the
  // second arrives while it runs.
  nearlyFull.energy = nearlyFull.maxEnergy - 2;
  Enter(nearlyFull);
  game->Drop(0, {4, 4});
  const int energy = Choose(CardType::GetEnergy).param;
  game->Until(kCards);
  EXPECT_TRUE(game->Game().data.inFreeze);
  Choose(CardType::GetEnergy);
  Rest();
  // Choosing cards is not a move, so the freeze still has its full count.
  EXPECT_EQ(game->Game().data.remainFreezeCnt, nearlyFull.maxRemainFreezeCnt);
  // Energy gained in the freeze is kept beyond the maximum. With a maximum of 100 and a param of 5
  // it would end at 98 + 1 + 10 = 109.
  EXPECT_EQ(game->Game().data.energy, nearlyFull.energy + 1 + 2 * energy);
}

// What a game can be in the middle of when it has to stop.
enum class Moment { Playing, Choosing, Paused, OfferingRevive, Ending, ShowingResult };

// Brings a game to the moment given by the parameter. The comparisons rely on the order of the
// enumerators, since the later moments build on the earlier ones: a shown result, for instance,
// passes through the offer and its refusal. A new moment has to be inserted with that in mind.
class InterruptedTreeGameTest : public TreeGameTest, public testing::WithParamInterface<Moment> {
 protected:
  void SetUp() override {
    TreeGameTest::SetUp();
    const Moment moment = GetParam();
    // The track must be in place before the game is entered, and only this moment gets one, so
    // that no card dialog gets in the way of the others.
    if (moment == Moment::Choosing) SetTrack({{2, Card}});
    WaitForAds();
    Enter(moment >= Moment::OfferingRevive ? LastDot() : OneDotShort());
    game->Drop(0, kEndOfFirstRow);
    if (moment == Moment::Choosing) game->Until(kCards);
    if (moment == Moment::Paused) FromPause("@img_rank");
    if (moment >= Moment::OfferingRevive) game->Until("UIGameDie");
    if (moment >= Moment::Ending) game->Back();
    if (moment == Moment::ShowingResult) game->Until("UITreeGameResult");
  }
};

TEST_P(InterruptedTreeGameTest, NothingOfItOutlastsThePeriod) {
  MovePastTheEnd(7h);
  Tree().CheckExpired();
  ConfirmTheEnd();
  // The award lies over the tree, and neither the game nor a dialog of the interrupted moment is
  // left.
  EXPECT_THAT(Screens(), ElementsAre("UITree", "UITreeAward"));
  EXPECT_FALSE(Stored().start);
  EXPECT_EQ(Water(), 0);
  EXPECT_EQ(Tree().GetMaxScore(), 0);
  EXPECT_EQ(Ladder().GetSelfPlayer()->score, 0);
}

TEST_P(InterruptedTreeGameTest, LosingTheNetworkLeadsToABareHomeScreen) {
  game->SetNetwork(false);
  game->Until("UINoWeb", 31 * kSecond);
  game->Frames(kSecond);
  game->Tap("UINoWeb", "@img_ok");
  game->Frames(5 * kSecond);
  EXPECT_THAT(Screens(), ElementsAre("UIHome"));
  // A game that could still be played stays stored for later. From the offer of a revival onwards
  // it counts as over and is not kept.
  EXPECT_EQ(Stored().start, GetParam() < Moment::OfferingRevive);
}

INSTANTIATE_TEST_SUITE_P(Moments, InterruptedTreeGameTest,
                         testing::Values(Moment::Playing, Moment::Choosing, Moment::Paused,
                                         Moment::OfferingRevive, Moment::Ending, Moment::ShowingResult));

TEST_F(TreeGameTest, AClearAfterThePeriodsEndWatersNoTree) {
  Enter(OneDotShort());
  // The period ends while the board is open, so the drop is made in a game that no longer counts.
  MovePastTheEnd(7h);
  game->Drop(0, kEndOfFirstRow);
  game->Until("UITreeExpired");
  Restart();
  EXPECT_EQ(Water(), 0);
  EXPECT_FALSE(Stored().start) << "The notice was never confirmed.";
}

TEST_F(TreeGameTest, ASavedGameDoesNotWaitForTheNextPeriod) {
  Enter(OneDotShort());
  Leave();
  MovePastTheEnd(7h);
  // With no game on screen, the award comes up without a notice that has to be confirmed first.
  game->Until("UITreeAward", 11 * kSecond);
  EXPECT_FALSE(Stored().start);
}

}  // namespace
}  // namespace tavinore
