#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/config/MusicConfig.h"
#include "engine/view/BlockGameConfig.h"
#include "play/board/BoardParts.h"
#include "support/TreeEventTest.h"

namespace tavinore {
namespace {

// The warning that a drop would leave no other group a place, in both modes.
template <class Mode>
class DangerWarningTest : public Mode {
 protected:
  // Only dots fit, and the dot is the only one.
  GameData OnlyTheDotFits() const {
    return Mode::Staged(Mode::Crowded(), {Mode::kDot, Mode::kBigSquare, Mode::kBigSquare});
  }

  int WarningsPlaying() {
    const auto sounds = this->game->Stats().sounds;
    const auto found = sounds.find(std::string(MusicConfig::Audio_WillDie));
    return found == sounds.end() ? 0 : found->second;
  }

  // Carries the dot down the board's diagonal, whose cells are all empty, and gives the finger's place.
  Vec2 CarryDownTheDiagonal(int cells) {
    Vec2 finger = this->game->Carry(0, {0, 0});
    EXPECT_TRUE(this->game->IsVisible(this->screen, "@img_dieTime"));
    EXPECT_EQ(WarningsPlaying(), 1);
    const BoardView& board = BoardScreen::Shown()->Parts().board;
    const Vec2 step =
        Scene::WorldToScreen(board.GetMapItemPos({1, 1})) - Scene::WorldToScreen(board.GetMapItemPos({0, 0}));
    for (int cell = 1; cell < cells; ++cell) {
      finger = finger + step;
      this->game->Move(finger);
      this->game->Frames(2);
      EXPECT_EQ(WarningsPlaying(), 1) << "over cell " << cell;
    }
    return finger;
  }
};

using Modes = testing::Types<BoardTest, TreeEventTest>;
TYPED_TEST_SUITE(DangerWarningTest, Modes);

TYPED_TEST(DangerWarningTest, OneWarningPlaysWhereverTheGroupIsCarriedAndNoneOnceItIsLetGo) {
  // The drop comes last: the game ends with it.
  for (const std::string_view ending : {"a move off the board", "leaving", "the drop"}) {
    if (this->game->IsShown(this->screen)) this->Leave();
    this->Enter(this->OnlyTheDotFits());
    const Vec2 finger = this->CarryDownTheDiagonal(4);
    if (ending == "leaving") {
      this->Leave();
    } else {
      const Vec2 release = ending == "the drop" ? finger : finger + Vec2{0, 1000};
      this->game->Move(release);
      this->game->Up(release);
    }
    this->game->Frames(TestFixture::kSecond);
    EXPECT_EQ(this->WarningsPlaying(), 0) << "after " << ending;
  }
}

TYPED_TEST(DangerWarningTest, TheRefreshButtonStaysInDangerWhileTheMoveBeforeEnds) {
  typename TestFixture::Picture picture = TestFixture::Crowded();
  picture[0] = "#######.";
  this->Enter(TestFixture::Staged(picture, {TestFixture::kDot, TestFixture::kDot, TestFixture::kBigSquare}));
  // The first dot clears the top row, and the second is aimed while the clear is still being praised.
  this->game->Drop(0, {0, 7});
  const Vec2 finger = this->game->Carry(1, {1, 1});
  const auto refreshLook = [this] {
    return this->game->Find(this->screen, "@img_refresh").sprite.value_or("");
  };
  const std::string danger(BlockGameConfig::GameDieRefreshBtnSprite_Up);
  EXPECT_EQ(refreshLook(), danger);
  this->game->Frames(3 * TestFixture::kSecond);
  EXPECT_EQ(refreshLook(), danger) << "once the move before has ended";
  const BoardView& board = BoardScreen::Shown()->Parts().board;
  this->game->Move(finger + Scene::WorldToScreen(board.GetMapItemPos({2, 2})) -
                   Scene::WorldToScreen(board.GetMapItemPos({1, 1})));
  EXPECT_EQ(refreshLook(), danger) << "on the next cell";
  EXPECT_EQ(this->WarningsPlaying(), 1);
}

}  // namespace
}  // namespace tavinore
