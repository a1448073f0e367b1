#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <type_traits>
#include <utility>

namespace tavinore {

// Runs `work` on a thread of its own, as std::async does, or, when the system refuses a thread, in the thread
// that first waits for the result. So a caller that polls asks IsReady, which is true for both.
template <class Work>
std::future<std::invoke_result_t<Work&>> Async(Work work) {
  // The work is kept apart from the attempt, which would otherwise take it along when it fails.
  auto shared = std::make_shared<Work>(std::move(work));
  try {
    return std::async(std::launch::async, [shared] { return (*shared)(); });
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, [shared] { return (*shared)(); });
  }
}

// Whether waiting for the result would not hold the caller up for another thread.
template <class Future>
bool IsReady(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace tavinore
