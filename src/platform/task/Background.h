#pragma once

#include <functional>
#include <future>
#include <memory>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "platform/task/Task.h"

namespace tavinore {

namespace detail {

// A thread that is asked to stop when this goes, and is joined later, so that nobody waits for it.
class BackgroundJob {
 public:
  explicit BackgroundJob(std::function<void(std::stop_token)> work);
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;
  ~BackgroundJob() { _stop.request_stop(); }

 private:
  std::stop_source _stop;
};

}  // namespace detail

// Runs `work(stop)` on a thread of its own, and resumes on the main loop with its result or its exception.
// The work must own what it uses and touch no Global: it runs on after a cancelled task, with a stop
// requested. Shutdown requests a stop too, and then waits for it. When the system refuses a thread, the work
// is done at once, in the caller's.
template <class Work, class Result = std::invoke_result_t<Work, std::stop_token>>
Task<Result> InBackground(Work work) {
  auto task = std::make_shared<std::packaged_task<Result(std::stop_token)>>(std::move(work));
  auto result = task->get_future();
  const detail::BackgroundJob job([task](std::stop_token stop) { (*task)(std::move(stop)); });
  co_await WaitUntil([&result] { return result.wait_for(0s) == std::future_status::ready; });
  co_return result.get();
}

}  // namespace tavinore
