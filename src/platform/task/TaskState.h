#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

// The machinery under Task.
namespace tavinore::detail {

// What a coroutine's frame, its Task and the main loop share. The frame frees itself when the coroutine ends;
// the outcome stays here until nobody can ask for it.
struct TaskState : std::enable_shared_from_this<TaskState> {
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  // Both answer whether the coroutine has to suspend.
  bool Await(const std::shared_ptr<TaskState>& task);
  bool AwaitCondition(std::function<bool()> isOver);
  // Frees the finished frame and gives the coroutine to go on with.
  std::coroutine_handle<> Finish();
  void Cancel();
  void RethrowError();

  std::coroutine_handle<> frame;  // Empty once the coroutine has ended.
  std::weak_ptr<TaskState> waiter;
  std::shared_ptr<TaskState> awaited;
  std::function<bool()> condition;
  std::exception_ptr error;
  bool running = true;  // On the call stack, where its frame cannot be destroyed.
  bool cancelled = false;
};

template <class T>
struct ValueState : TaskState {
  std::optional<T> value;
};

struct PromiseBase {
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept {
      return self.promise().state->Finish();
    }
    void await_resume() const noexcept {}
  };

  explicit PromiseBase(std::shared_ptr<TaskState> newState);
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase();

  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() const { state->error = std::current_exception(); }

  std::shared_ptr<TaskState> state;
};

template <class T>
struct Promise : PromiseBase {
  Promise() : PromiseBase(std::make_shared<ValueState<T>>()) {}
  void return_value(T value) { static_cast<ValueState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
  Promise();
  void return_void() const {}
};

}  // namespace tavinore::detail
