#include "platform/task/Background.h"

#include <atomic>
#include <list>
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
  worker.thread = std::jthread([&finished = worker.finished, work = std::move(work)](std::stop_token stop) {
    work(std::move(stop));
    finished = true;
  });
  _stop = worker.thread.get_stop_source();
}

}  // namespace tavinore::detail
