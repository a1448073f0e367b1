/*
 * Runs coroutines against a clock that the test moves frame by frame, and checks when they resume,
 * what cancelling a scope ends and which exceptions count as faults. The coroutines write their
 * progress to a shared list of steps, whose order and gaps are what the tests compare.
 */
#include "platform/task/Task.h"

#include <gmock/gmock.h>

#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace tavinore {
namespace {

using testing::ElementsAre;

class TaskTest : public testing::Test {
 protected:
  // Tasks use the members below, so they have to end before the fixture is destroyed.
  void TearDown() override {
    Tasks::CancelAll();
    EXPECT_EQ(Tasks::AliveCount(), 0);
    DestroyGlobals();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, so that waits are judged by the new frame's time.
      Clock::AdvanceFrame(1.0F / 60);
      Tasks::ResumeDue();
    }
  }

  Task<int> Inner(bool cancelScope) {
    steps.emplace_back("inner starts");
    co_await Delay(200ms);
    if (cancelScope) scope.Cancel();
    steps.emplace_back("inner ends");
    co_return 7;
  }
  // Adds its step only after the inner task has returned, so a missing "7" means that this task
  // was ended while it waited.
  Task<> Outer(bool cancelScope) { steps.push_back(std::to_string(co_await Inner(cancelScope))); }
  Task<> OuterShielded() { steps.push_back(std::to_string(co_await Shielded(Inner(false)))); }
  Task<> CancelsItself() {
    co_await DelayFrame(1);
    scope.Cancel();
    steps.emplace_back("runs to its next wait");
    co_await DelayFrame(0);
    steps.emplace_back("too far");
  }
  static Task<> Throws() {
    co_await DelayFrame(1);
    throw std::runtime_error("boom");
  }
  Task<> Catches() {
    try {
      co_await Throws();
    } catch (const std::runtime_error& error) {
      steps.emplace_back(error.what());
    }
  }

  std::vector<std::string> steps;
  TaskScope scope;
};

TEST_F(TaskTest, RunsAtOnceAndResumesOnTheExactFrame) {
  Outer(false);
  // 200 ms are 12 frames of 1/60 second; after 11 only 183 ms have passed.
  Frames(11);
  EXPECT_THAT(steps, ElementsAre("inner starts"));
  Frames(1);
  EXPECT_THAT(steps, ElementsAre("inner starts", "inner ends", "7"));
  EXPECT_EQ(Tasks::AliveCount(), 0);
}

TEST_F(TaskTest, CancellingEndsAwaitedTasksButNotShieldedOnes) {
  scope.Start(Outer(false));
  scope.Start(OuterShielded());
  scope.Cancel();
  // Just the shielded inner task is left. It runs to its end, but the task that would have
  // recorded its "7" is gone.
  EXPECT_EQ(Tasks::AliveCount(), 1);
  Frames(20);
  EXPECT_THAT(steps, ElementsAre("inner starts", "inner starts", "inner ends"));
}

TEST_F(TaskTest, ATaskMayCancelItsOwnScope) {
  scope.Start(CancelsItself());
  Frames(5);
  // The scope takes new tasks after it was cancelled.
  scope.Start(Outer(true));
  Frames(20);
  EXPECT_THAT(steps, ElementsAre("runs to its next wait", "inner starts", "inner ends"));
  EXPECT_EQ(Tasks::AliveCount(), 0);
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsAFault) {
  Catches();
  Frames(2);
  EXPECT_THAT(steps, ElementsAre("boom"));
  EXPECT_EQ(Log::FaultCount(), 0);
  Throws();
  Frames(2);
  EXPECT_EQ(Log::FaultCount(), 1);
}

}  // namespace
}  // namespace tavinore
