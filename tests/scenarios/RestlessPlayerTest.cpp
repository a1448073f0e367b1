/*
 * Plays the board at random for thousands of actions, mostly without waiting for effects, and now
 * and then stops to check that the game has settled. Act looks at the top screen and either deals
 * with an ad or dialog, goes back into play, or does something on the board. A move is chosen from
 * the game's logic but carried out by touch on what the screen shows, which may lag behind. The
 * seed feeds the game, the dice and both simulated players, so that a failing run can be repeated.
 */
#include <random>

#include "engine/board/GameAlgorithm.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "services/props/PropManager.h"
#include "simulate/Players.h"
#include "support/BoardTest.h"

namespace tavinore {
namespace {

// Someone who never waits for an effect, and presses buttons at any moment. Whenever they do stop, the screen
// must come to rest on a game that can be played on.
class RestlessPlayerTest : public BoardTest, public testing::WithParamInterface<unsigned> {
 protected:
  RestlessPlayerTest() { options.seed = GetParam(); }

  int Below(int limit) { return static_cast<int>(_random() % limit); }

  void Act() {
    // One time in four the pause is anything up to a second, otherwise at most five frames, so
    // most actions land in the middle of an effect.
    game->Frames(Below(4) == 0 ? Below(kSecond) : Below(6));
    const std::string top = TopScreen();
    if (top == "Ad") return WatchAd();
    if (top == "UIBottomMenu" || top == "UIHome") return game->Tap("UIHome", "@btn_play");
    if (top != screen) return PressAnything(top);
    // Five of the sixty outcomes are special and the other 55 are moves.
    switch (Below(60)) {
      case 0: return game->Back();
      case 1: return game->Tap(screen, "@btn_set");
      case 2: return game->Tap(screen, "@img_refresh");
      case 3: return PlantProps();
      case 4: return ExpectToComeToRest();
      default: return MakeAMove();
    }
  }

  // A button that this dialog does not show costs the turn, and a later Act draws again. The rare
  // Back gets out of a dialog that has none of them.
  void PressAnything(const std::string& dialog) {
    constexpr std::array kButtons{"@img_video", "@img_play", "@img_replay",
                                  "@img_home",  "@img_get",  "@btn_close"};
    const char* button = kButtons.at(Below(kButtons.size()));
    if (game->IsVisible(dialog, button)) return game->Tap(dialog, button);
    if (Below(30) == 0) game->Back();
  }

  static void PlantProps() {
    GameLogic& logic = BoardScreen::Shown()->Logic();
    // The blocks and props belong to a running game, so nothing is planted before it starts or
    // after it ends.
    if (!logic.Data().start) return;
    for (int count = 0; count < 3; ++count) logic.CreateCopy();
    SurpriseLuckyManager::Instance().surpriseBlock = logic.GetRandomExistBlock();
    PropManager::Instance().AddPropCnt(PropId::RefreshPropId, 1);
  }

  void MakeAMove() {
    const BoardScreen& board = *BoardScreen::Shown();
    const std::optional<Move> move =
        (Below(5) == 0 ? _careless : _casual).Choose(Situation::Of(board.Logic()));
    // The logic can already hold a group that is not yet on screen, and there would be nothing to
    // pick up.
    if (!move || std::ranges::count(game->Game().groups, move->slot, &GameView::Group::slot) == 0) return;
    const Vec2 finger = game->Carry(move->slot, move->origin);
    if (Below(5) == 0) game->Frames(Below(kSecond));
    // Back is pressed with the group still on the finger, and the release follows whatever that
    // opened.
    if (Below(100) == 0) game->Back();
    game->Up(finger);
  }

  void ExpectToComeToRest() {
    game->Frames(8 * kSecond);
    // The last move may have ended the game or opened a dialog. That is no fault, but it does not
    // count as a rest either.
    if (TopScreen() != screen) return;
    const GameView now = game->Game();
    ASSERT_EQ(now.state, GameState::InGame);
    EXPECT_EQ(now.painted, now.board);
    EXPECT_EQ(now.groups.size(), now.data.blockGroupItems.size());
    EXPECT_EQ(game->Text(screen, "score/@txt_score"), std::to_string(now.data.nowScore));
    EXPECT_EQ(Stored().nowScore, now.data.nowScore);
    EXPECT_EQ(Stored().energy, now.data.energy);
    EXPECT_EQ(game->IsVisible(screen, "@sp_frost"), now.data.inFreeze);
    EXPECT_FALSE(now.groups.empty());
    // During a freeze the board may be waiting with no group that fits or with lines still to
    // clear, so these two rules hold only outside it.
    if (!now.data.inFreeze) {
      EXPECT_TRUE(BoardScreen::Shown()->Logic().AnyGroupFits());
      EXPECT_TRUE(GameAlgorithm::Instance().CanClear().empty());
    }
    ++rests;
  }

  int rests = 0;

 private:
  std::mt19937 _random{GetParam()};
  SimulatedPlayer _casual{Skill::Casual, GetParam()};
  SimulatedPlayer _careless{Skill::Careless, GetParam()};
};

TEST_P(RestlessPlayerTest, AlwaysFindsAPlayableGame) {
  // A failed ASSERT leaves only the method it stands in, so the loop itself has to stop at the
  // first failure.
  for (int action = 0; action < 3000 && !HasFailure(); ++action) Act();
  // Guards against a run that passes because it hardly ever came to rest on the board and so
  // checked little.
  EXPECT_GT(rests, 10);
}

// The end of the range is left out: the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayerTest, testing::Range(1U, 4U));

}  // namespace
}  // namespace tavinore
