/*
 * Checks which thread runs a queued job, by jobs that return the id of their own thread. The first
 * job blocks the single worker, so jobs taken meanwhile have to run on the taking thread.
 */
#include "platform/task/WorkQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

TEST(WorkQueueTest, ATakerDoesWhatNoWorkerHasBegunAndAForgottenJobIsNeverDone) {
  const ThreadLimit::ReportedCores two(2);  // One worker.
  std::atomic<bool> shut = true;
  std::atomic<bool> begun = false;
  std::atomic<bool> forgottenRan = false;
  // Declared after the flags its jobs refer to, and so destroyed before them.
  WorkQueue<int, std::thread::id> queue;
  const auto here = [] { return std::this_thread::get_id(); };
  ASSERT_TRUE(queue.Ask(1, [&] {
    begun = true;
    while (shut) std::this_thread::yield();
    return std::this_thread::get_id();
  }));
  queue.Ask(2, here);
  queue.Ask(3, [&] {
    forgottenRan = true;
    return std::this_thread::get_id();
  });
  queue.Ask(4, []() -> std::thread::id { throw std::runtime_error("failed"); });
  queue.Forget(3);
  while (!begun) std::this_thread::yield();

  EXPECT_EQ(queue.Take(2), here()) << "the worker is held up";
  EXPECT_THROW(queue.Take(4), std::runtime_error);
  // Must come before Take(1): the worker spins on this flag inside job 1, which has begun and can
  // no longer be done by the taker.
  shut = false;
  const std::optional<std::thread::id> worker = queue.Take(1);
  ASSERT_TRUE(worker);
  EXPECT_NE(*worker, here());
  EXPECT_FALSE(queue.Take(1)) << "taken already";
  EXPECT_EQ(queue.Size(), 0);
  EXPECT_FALSE(forgottenRan);
}

}  // namespace
}  // namespace tavinore
