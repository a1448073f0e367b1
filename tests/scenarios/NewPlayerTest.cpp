/*
 * Plays as a newcomer from the guide onwards, until each sight in a list has been met, and then
 * checks that the game under way outlasts a restart. Act() looks at the topmost screen and does
 * one thing that it asks for, which may be nothing while something is still moving. The handlers
 * strike sights off the awaited set, and that set in turn decides how well the player plays. An
 * empty set ends the loop.
 */
#include <gmock/gmock.h>

#include <set>

#include "simulate/Players.h"
#include "support/BoardTest.h"

namespace tavinore {
namespace {

constexpr std::string_view kLesson = "UIGameGuide";
constexpr std::string_view kResult = "UIGameResult";

// Someone who has just installed the game, and only ever touches the screen.
class NewPlayerTest : public BoardTest {
 protected:
  // Set in the constructor because googletest runs it before SetUp, where a started game would be
  // too late to change.
  NewPlayerTest() { newPlayer = true; }

  // Each step is first tried on the wrong cells, which must leave the board as it was, and then on
  // its target, which must clear it. A failed ASSERT leaves only this method, so the caller wraps
  // it in ASSERT_NO_FATAL_FAILURE.
  void PlayTheGuide() {
    for (int step = 0; step < GuideManager::kMainSteps; ++step) {
      ExpectNoWayOut();
      const Block target = GuideManager::TargetOf(GuideManager::Instance().GetNowConf()).front();
      const int blocks = BlockCount();
      game->Drop(GuideManager::kSlot, {0, 0});
      ASSERT_EQ(BlockCount(), blocks) << "A step takes only its own cells.";
      game->Drop(GuideManager::kSlot, target);
      ASSERT_EQ(BlockCount(), 0);
      Rest();
    }
    ASSERT_EQ(WaitingShapes().size(), kSlotCount);
  }

  // Tries settings, the back button and the back key, and expects the same screen on top
  // afterwards.
  void ExpectNoWayOut() {
    const std::string top = TopScreen();
    game->Tap(screen, "@btn_set");
    game->Tap(screen, "@btn_back");
    game->Back();
    game->Frames(kSecond / 2);
    EXPECT_EQ(TopScreen(), top);
  }

  // Does the next thing that the topmost screen asks for.
  void Act() {
    game->Frames(kSecond / 2);
    const std::string top = TopScreen();
    if (top == screen) return MakeAMove();
    // A popup gets a second half second, so that its buttons are there before it is judged.
    game->Frames(kSecond / 2);
    if (top == kLesson) return TakeTheLesson();
    if (top == "UIGameDie") return Revive();
    if (top == kResult) return WatchTheResult();
    if (top == "Ad") return WatchAd();
    if (top == "UIAward") awaited.erase("level award");
    if (top == "UIStar") awaited.erase("rating prompt");
    for (const char* button : {"@img_get", "@btn_close"}) {
      if (game->IsVisible(top, button)) return game->Tap(top, button);
    }
  }

  // Well, until the board has shown all it has, and then carelessly, to bring the game to its end.
  void MakeAMove() {
    // Taken before the drop, to be compared with the view after it. Nothing is done while the
    // shown groups and the stored ones differ in number, as when a group is still on its way.
    const GameView before = game->Game();
    if (before.state != GameState::InGame || before.groups.size() != before.data.blockGroupItems.size())
      return;
    // Strong play lasts while any sight of the board itself is awaited. After that careless play
    // brings on the revive and the result screens.
    const bool keen =
        std::ranges::any_of(kOnTheBoard, [this](auto sight) { return awaited.contains(sight); });
    const std::optional<Move> move =
        (keen ? _strong : _careless).Choose(Situation::Of(BoardScreen::Shown()->Logic()));
    if (!move) return;
    game->Drop(move->slot, move->origin);
    const GameView after = game->Game();
    if (after.data.comboData._comboCnt > 1) awaited.erase("combo");
    for (const BlockGameItem& prop : before.props) {
      // A prop still at its cell after the move was not taken. One that has gone counts as seen.
      if (std::ranges::count(after.props, prop.block, &BlockGameItem::block) > 0) continue;
      awaited.erase(prop.type == BlockGameItemType::Copy ? "copy prop" : "energy prop");
    }
    // The level rises past 1 when a first freeze has run its course.
    if (after.data.freezeLevel > 1) awaited.erase("end of a freeze");
  }

  void TakeTheLesson() {
    ExpectNoWayOut();
    // The same screen gives two lessons. The freeze one ends with a real move on the board, the
    // refresh one with two taps, and between those there must still be no way out.
    if (game->IsVisible(kLesson, "@go_freeze")) {
      game->Frames(2 * kSecond);
      MakeAMove();
      awaited.erase("freeze lesson");
    } else {
      game->Tap(kLesson, "@img_continue");
      ExpectNoWayOut();
      game->Tap(kLesson, "@img_refresh");
      EXPECT_EQ(game->Game().data.refreshCnt, 1);
      awaited.erase("refresh lesson");
    }
    EXPECT_FALSE(game->IsShown(kLesson));
  }

  void Revive() {
    AcceptRevive();
    game->Frames(kSecond);
    // The revive may be paid without an ad, so the sight is struck off by the stored videoCnt and
    // not by the tap.
    if (game->IsShown("Ad")) WatchAd();
    game->UntilHidden("UIGameDie");
    if (game->Game().data.videoCnt > 0) awaited.erase("revive by ad");
  }

  void WatchTheResult() {
    if (game->IsVisible(kResult, "@go_self")) awaited.erase("ladder climb");
    // The play button may come later than the screen. Returning leaves it to the next Act() to
    // look again.
    if (!game->IsVisible(kResult, "@img_play")) return;
    game->Frames(kSecond);
    // Another popup may have opened on top during that second, and it has to be dealt with first.
    if (TopScreen() == kResult) game->Tap(kResult, "@img_play");
  }

  static constexpr std::array<std::string_view, 4> kOnTheBoard{"combo", "copy prop", "energy prop",
                                                               "end of a freeze"};
  // The names must match those erased above to the letter. One that is never erased keeps the loop
  // going to its limit and fails the test by name.
  std::set<std::string_view> awaited{"combo",         "copy prop",      "energy prop",  "end of a freeze",
                                     "freeze lesson", "refresh lesson", "revive by ad", "ladder climb",
                                     "level award",   "rating prompt"};

 private:
  SimulatedPlayer _strong{Skill::Strong};
  SimulatedPlayer _careless{Skill::Careless};
};

TEST_F(NewPlayerTest, PlaysFromTheGuideThroughTheResultsToAGameThatOutlastsARestart) {
  constexpr int kMostActions = 3000;
  ASSERT_NO_FATAL_FAILURE(PlayTheGuide());
  for (int action = 0; action < kMostActions && !awaited.empty(); ++action) Act();
  ASSERT_THAT(awaited, testing::IsEmpty()) << "Ended on " << TopScreen();

  while (game->IsShown(kResult) || game->Game().data.nowScore < 10) Act();
  // By now a game with at least 10 points is under way, so a save that had been reset to zero
  // could not pass for it.
  Rest();
  const GameView left = game->Game();
  const std::vector<int> shapes = WaitingShapes();
  Restart();
  game->Tap("UIHome", "@btn_play");
  game->Until(screen);
  Rest();
  EXPECT_EQ(game->Game().board, left.board);
  EXPECT_EQ(game->Text(screen, "score/@txt_score"), std::to_string(left.data.nowScore));
  EXPECT_EQ(game->Game().data.energy, left.data.energy);
  EXPECT_EQ(WaitingShapes(), shapes);
  // One more move must score, which shows that the restored game can be played and not just looked
  // at.
  Act();
  EXPECT_GT(game->Game().data.nowScore, left.data.nowScore);
}

}  // namespace
}  // namespace tavinore
