#include "bench/Routines.h"
#include "platform/host/GameRun.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

// Those of the benchmark's figures that do not depend on the machine, in both modes.
class BudgetTest : public StartedGameTest, public testing::WithParamInterface<const char*> {
 protected:
  BudgetTest() {
    options.afterFrame = [this](GameRun& run) {
      if (++_frame % framesPerPicture != 0) return;
      BatchPainter& painter = run.Paint();
      painter.GetAtlas().TakeChanges();
      mostDrawCalls = std::max(mostDrawCalls, painter.Batches().size());
    };
  }

  void Enter() {
    game->Show(GetParam());
    game->Frames(Driver::kFramesPerSecond);
  }

  int framesPerPicture = std::numeric_limits<int>::max();
  std::size_t mostDrawCalls = 0;

 private:
  int _frame = 0;
};

TEST_P(BudgetTest, TheGroupMovesInTheFrameOfTheFinger) {
  Enter();
  EXPECT_EQ(Routines::FramesBehindFinger(*game), 0);
}

TEST_P(BudgetTest, ABusyBoardTakesFewDrawCallsWhenOtherScreensHaveFilledTheAtlas) {
  framesPerPicture = 10;
  Routines::VisitEveryScreen(*game);
  Enter();
  mostDrawCalls = 0;
  SteadyPlayer player(*game, Skill::Strong);
  Routines::PlayThroughFreezes(*game, player, 1);
  EXPECT_LE(mostDrawCalls, 30);
}

TEST_P(BudgetTest, NothingPilesUpFromGameToGame) {
  // Every view has been made once, so that what a first card or award adds is not taken for a pile.
  Routines::VisitEveryScreen(*game);
  Enter();
  SteadyPlayer player(*game, Skill::Careless);
  const auto after = [&](int games) {
    for (int played = 0; played < games; ++played) player.FinishGame();
    game->Frames(3 * Driver::kFramesPerSecond);
    return game->Stats();
  };
  const Driver::Statistics early = after(5);
  const Driver::Statistics late = after(10);
  EXPECT_LE(late.nodes, early.nodes * 1.1);
  EXPECT_LE(late.tweens, early.tweens * 1.1);
  EXPECT_LE(late.tasks, early.tasks * 1.1);
}

INSTANTIATE_TEST_SUITE_P(Modes, BudgetTest, testing::Values("UIGame", "UITreeGame"),
                         [](const auto& screen) { return screen.param; });

}  // namespace
}  // namespace tavinore
