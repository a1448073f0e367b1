#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "app/config/MusicConfig.h"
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

}  // namespace
}  // namespace tavinore
