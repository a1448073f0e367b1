#include "platform/task/Background.h"

#include <atomic>
#include <list>
#include <system_error>
#include <thread>

#include "platform/core/Global.h"

namespace tavinore::detail {
namespace {

struct Worker {
  std::atomic<bool> finished = false;
  std::jthread thread;
};

struct Workers {
  std::list<Worker> all;
};

}  // namespace

BackgroundJob::BackgroundJob(std::function<void(std::stop_token)> work) {
  auto& workers = Global<Workers>().all;
  workers.remove_if([](const Worker& earlier) { return earlier.finished.load(); });
  Worker& worker = workers.emplace_back();
  try {
    worker.thread = std::jthread([&finished = worker.finished, work](std::stop_token stop) {
      work(std::move(stop));
      finished = true;
    });
  } catch (const std::system_error&) {
    // Without a thread of its own, the work holds up the main loop, but it is done.
    workers.pop_back();
    work(_stop.get_token());
    return;
  }
  _stop = worker.thread.get_stop_source();
}

}  // namespace tavinore::detail
