/*
 * Drives coroutines from the main loop. A task that awaits another becomes its waiter, so that
 * only the innermost task of a chain sits in the scheduler's list with a condition. ResumeDue
 * tests the conditions and resumes the tasks that are due, and Finish hands control back up the
 * chain. Cancelling runs from the outer task inward and destroys the frames that are not running.
 * Nothing here is locked, so it must all happen on one thread.
 */
#include "platform/task/Task.h"

#include <algorithm>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace tavinore {
namespace {

using detail::TaskState;

// Every suspended chain of tasks ends in one that waits here.
struct Scheduler {
  std::vector<std::shared_ptr<TaskState>> waiting;
};

int aliveFrames = 0;

// Ends a waiting task together with the tasks that are waiting for it.
void CancelChain(std::shared_ptr<TaskState> task) {
  while (auto waiter = task->waiter.lock()) task = std::move(waiter);
  // Starts at the outermost task, because Cancel only reaches inward and would leave the waiters
  // suspended.
  task->Cancel();
}

}  // namespace

namespace detail {

PromiseBase::PromiseBase(std::shared_ptr<TaskState> newState) : state(std::move(newState)) {
  ++aliveFrames;
}
PromiseBase::~PromiseBase() {
  --aliveFrames;
}
Promise<void>::Promise() : PromiseBase(std::make_shared<TaskState>()) {}

TaskState::~TaskState() {
  // An error that nobody took by RethrowError is reported when the last owner lets go.
  if (error) Log::Fault("task failed", error);
}

bool TaskState::Await(const std::shared_ptr<TaskState>& task) {
  if (cancelled) {
    task->Cancel();
    // The null condition is never called, since cancelled is tested before it here and in
    // ResumeDue.
    return AwaitCondition(nullptr);
  }
  if (!task->frame) return false;
  // The link to the waiter is weak and the one to the awaited task strong, so the two do not keep
  // each other alive.
  task->waiter = weak_from_this();
  awaited = task;
  running = false;
  return true;
}

bool TaskState::AwaitCondition(std::function<bool()> isOver) {
  // A task cancelled while it ran parks here, and the main loop frees it.
  if (!cancelled && isOver()) return false;
  condition = std::move(isOver);
  running = false;
  Global<Scheduler>().waiting.push_back(shared_from_this());
  return true;
}

std::coroutine_handle<> TaskState::Finish() {
  // Destroying the frame may release the last other owner of this state, which is still needed
  // below.
  const auto self = shared_from_this();
  std::exchange(frame, nullptr).destroy();
  const auto next = waiter.lock();
  if (!next || !next->frame) return std::noop_coroutine();
  next->awaited.reset();
  next->running = true;
  return next->frame;
}

void TaskState::Cancel() {
  const auto self = shared_from_this();
  cancelled = true;
  if (const auto task = std::exchange(awaited, nullptr)) task->Cancel();
  // A running frame cannot be destroyed from within itself. It parks at its next wait, and is
  // freed from there.
  if (frame && !running) std::exchange(frame, nullptr).destroy();
}

void TaskState::RethrowError() {
  if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

}  // namespace detail

void TaskScope::Adopt(const std::shared_ptr<TaskState>& task) {
  std::erase_if(_tasks, [](const auto& earlier) { return earlier.expired(); });
  if (task->frame) _tasks.push_back(task);
}

void TaskScope::Cancel() {
  // The list is emptied first, so that destructors run by the cancelling may use this scope again.
  for (const auto& entry : std::exchange(_tasks, {})) {
    if (const auto task = entry.lock()) task->Cancel();
  }
}

bool TaskScope::IsIdle() const {
  return std::ranges::none_of(_tasks, [](const auto& entry) {
    const auto task = entry.lock();
    return task && task->frame;
  });
}

Wait Delay(Seconds duration) {
  // The end is fixed when Delay is called, not when its result is awaited.
  return Wait([end = Clock::GameTime() + duration.count()] { return Clock::Reached(end); });
}

Wait DelayFrame(int frames) {
  return Wait([end = Clock::FrameCount() + frames] { return Clock::FrameCount() >= end; });
}

Wait WaitUntil(std::function<bool()> condition) {
  return Wait(std::move(condition));
}

void Tasks::ResumeDue() {
  auto& waiting = Global<Scheduler>().waiting;
  // Waits that begin during this pass are appended, and first tested in the next frame.
  for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {
    // A copy, because a resumed task may append to the list and move its storage.
    const auto task = waiting[i];
    bool over = false;
    try {
      over = !task->cancelled && task->condition();
    } catch (...) {
      Log::Fault("wait failed", std::current_exception());
      CancelChain(task);
    }
    if (!over && !task->cancelled) continue;
    // Emptied rather than erased, to keep the indexes of this pass valid.
    waiting[i].reset();
    task->condition = nullptr;
    if (task->cancelled) {
      task->Cancel();
    } else {
      task->running = true;
      task->frame.resume();
    }
  }
  std::erase(waiting, nullptr);
}

void Tasks::CancelAll() {
  auto& waiting = Global<Scheduler>().waiting;
  // Destroying frames may begin new waits, so this repeats until none are left.
  while (!waiting.empty()) {
    for (const auto& task : std::exchange(waiting, {})) {
      CancelChain(task);
      // A task that was cancelled while running is no longer linked from its waiter, so
      // CancelChain would miss it.
      task->Cancel();
    }
  }
}

int Tasks::AliveCount() {
  return aliveFrames;
}

}  // namespace tavinore
