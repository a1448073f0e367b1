#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "support/TreeEventTest.h"

namespace tavinore {
namespace {

// A move that the game is killed in resumes to what it would have reached left alone, in both modes.
template <class Mode>
class KilledMoveTest : public Mode {
 protected:
  // Resumes each of the stores kept while the move was made, and hands over what the game then comes to.
  template <class Check>
  void ResumeEach(const std::vector<std::unique_ptr<TemporaryDirectory>>& kept, Check check) {
    ASSERT_FALSE(kept.empty());
    for (const auto& store : kept) {
      SCOPED_TRACE(&store - kept.data());
      this->RestartAfterKill(*store);
      this->game->Show(this->screen);
      this->Rest();
      check(this->game->Game());
    }
  }
};

using Modes = testing::Types<BoardTest, TreeEventTest>;
TYPED_TEST_SUITE(KilledMoveTest, Modes);

TYPED_TEST(KilledMoveTest, AGroupReturnedByACopyPropAloneAndWithNowhereToGoHasNewOnesBesideIt) {
  // The square at the top left clears the first row, takes the copy prop and an energy prop, and then fits
  // nowhere. Worth less, the prop fills no bar.
  const typename TypeParam::Picture picture{"c.######", ".e#####.", "####..##", ".######.",
                                            ".##.####", "#..#####", "#####.#.", "###.##.#"};
  for (const int maxEnergy : {30, 1000}) {
    SCOPED_TRACE(maxEnergy);
    GameData staged = this->Staged(picture, {TypeParam::kSquare, TypeParam::kNoGroup, TypeParam::kNoGroup});
    staged.maxEnergy = maxEnergy;
    this->Enter(staged);
    this->game->Drop(0, {0, 0});
    std::vector<std::unique_ptr<TemporaryDirectory>> kept;
    for (int frame = 0; frame < 4 * TypeParam::kSecond; ++frame, this->game->Frames(1))
      this->KeepWhatAKillWouldLeave(kept);
    this->Rest();
    const GameView alone = this->game->Game();
    ASSERT_EQ(alone.state, GameState::InGame);
    ASSERT_EQ(alone.groups.size(), kSlotCount);
    EXPECT_EQ(alone.data.inFreeze, maxEnergy == 30);

    this->ResumeEach(kept, [&alone](const GameView& resumed) {
      EXPECT_EQ(resumed.state, GameState::InGame);
      EXPECT_EQ(resumed.groups.size(), kSlotCount);
      EXPECT_EQ(resumed.board, alone.board);
      EXPECT_EQ(resumed.data.nowScore, alone.data.nowScore);
      EXPECT_EQ(resumed.data.energy, alone.data.energy);
      EXPECT_EQ(resumed.data.inFreeze, alone.data.inFreeze);
    });
    this->Leave();
  }
}

}  // namespace
}  // namespace tavinore
