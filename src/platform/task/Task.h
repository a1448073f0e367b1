#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/task/TaskState.h"

namespace tavinore {

// A coroutine that runs at once up to its first wait and resumes on the main loop. Await it for its result,
// or drop it and it runs on by itself; an exception that nobody awaits is a fault (see Log). A coroutine
// takes its arguments by value, because it outlives the call.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() {
      this->state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
      return Task(this->state);
    }
  };

  Task(Task&&) noexcept = default;
  Task& operator=(Task&&) noexcept = default;

  bool IsDone() const { return !_state->frame; }

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) {
    return waiter.promise().state->Await(_state);
  }
  T await_resume() {
    _state->RethrowError();
    if constexpr (!std::is_void_v<T>) return std::move(*static_cast<detail::ValueState<T>&>(*_state).value);
  }

 private:
  friend class TaskScope;
  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::TaskState> _state;
};

// Tasks that end together: a game's sequences, a dialog's opening. Cancelling ends each of them, and whatever
// it is awaiting, at its wait; the locals of their frames are destroyed as usual. A task that one of them
// merely started is not part of the scope.
class TaskScope {
 public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope() { Cancel(); }

  template <class T>
  void Start(Task<T> task) {
    Adopt(task._state);
  }
  // The scope stays usable afterwards.
  void Cancel();
  bool IsIdle() const;

 private:
  void Adopt(const std::shared_ptr<detail::TaskState>& task);

  std::vector<std::weak_ptr<detail::TaskState>> _tasks;
};

// Something to co_await: a condition that the main loop tests once a frame. One that holds does not wait.
class [[nodiscard]] Wait {
 public:
  explicit Wait(std::function<bool()> isOver) : _isOver(std::move(isOver)) {}

  bool await_ready() const { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> waiter) {
    return waiter.promise().state->AwaitCondition(std::move(_isOver));
  }
  void await_resume() const {}

 private:
  std::function<bool()> _isOver;
};

Wait Delay(Seconds duration);
Wait DelayFrame(int frames);
Wait WaitUntil(std::function<bool()> condition);

// Awaits a task that must run to its end even if the waiter is cancelled, such as a manager's load.
template <class T>
Task<T> Shielded(Task<T> task) {
  co_await WaitUntil([&task] { return task.IsDone(); });
  co_return co_await task;
}

// The main loop's side.
namespace Tasks {
void ResumeDue();
void CancelAll();
int AliveCount();
}  // namespace Tasks

}  // namespace tavinore
