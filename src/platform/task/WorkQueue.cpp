#include "platform/task/WorkQueue.h"

#include <algorithm>

namespace tavinore {
namespace {

// More would only compete with the thread that draws, which needs the results within a frame or two.
constexpr std::size_t kMostWorkers = 3;

}  // namespace

std::size_t WorkerThreads() {
  // A system that reports no count reports 0, and is taken to have as few cores as any.
  const std::size_t cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores, 2, kMostWorkers + 1) - 1;
}

}  // namespace tavinore
