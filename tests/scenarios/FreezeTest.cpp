#include "support/BoardTest.h"

namespace tavinore {
namespace {

// The freeze as the player meets it.
class FreezeTest : public BoardTest {
 protected:
  void Resume() {
    game->Show(screen);
    game->Frames(kSecond / 2);
  }
};

TEST_F(FreezeTest, ABarLeftFullStartsItsFreezeAtTheEndOfTheNextDrop) {
  // The last turn of a freeze carries over more energy than the next bar holds.
  GameData staged = Frozen(Staged({}, {kDot, kDot, kDot}), 1);
  staged.energy = 10 * staged.maxEnergy;
  Enter(staged);
  game->Drop(0, {0, 0});
  Rest();
  ASSERT_FALSE(game->Game().data.inFreeze);
  ASSERT_GE(game->Game().data.energy, game->Game().data.maxEnergy);

  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "restarted" : "gone home");
    if (kill) {
      Restart();
    } else {
      Leave();
    }
    Resume();
    Rest();
    EXPECT_FALSE(game->Game().data.inFreeze);
  }
  game->Drop(1, {7, 7});
  EXPECT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(game->Game().data.remainFreezeCnt, game->Game().data.maxRemainFreezeCnt);
}

TEST_F(FreezeTest, ADropWhoseEnergyWasOnItsWayStartsItsFreezeAlthoughTheGameWasLeft) {
  GameData staged = Staged({"e"}, {kDot, kDot, kDot});
  staged.energy = staged.maxEnergy - kPropEnergy;
  Enter(staged);
  game->Drop(0, {0, 0});
  Leave();
  Resume();
  EXPECT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(game->Game().data.remainFreezeCnt, staged.maxRemainFreezeCnt);
}

}  // namespace
}  // namespace tavinore
