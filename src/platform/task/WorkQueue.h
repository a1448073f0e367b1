#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavinore {

// How many workers a queue may have: a core is left to the thread that draws, but there is at least one, also
// when the system does not say how many cores it has.
std::size_t WorkerThreads();

// Jobs done on a few worker threads while the thread that asks for them goes on, each under a key by which
// its result is later taken. A job that no worker has begun by the time its result is needed is done by the
// thread that needs it, so a thread that the system refuses only makes for fewer workers, or none.
//
// Workers are started as jobs come. Going, the queue drops the jobs that wait and waits only for those that
// are being done.
template <class Key, class Result, class Hash = std::hash<Key>>
class WorkQueue {
 public:
  using Job = std::function<Result()>;

  WorkQueue() = default;
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;
  ~WorkQueue() {
    {
      const std::lock_guard lock(_mutex);
      _waiting.clear();
    }
    for (std::jthread& worker : _workers) worker.request_stop();
    _workers.clear();
  }

  // Queues the job, unless one is held under that key already. False when there is no worker to do it: it is
  // then not held, and whoever wants its result does it.
  bool Ask(const Key& key, Job job) {
    const std::lock_guard lock(_mutex);
    if (_jobs.contains(key)) return true;
    if (_waiting.size() >= _idle && !StartWorker() && _workers.empty()) return false;
    const auto entry = std::make_shared<Entry>(Entry{.job = std::move(job)});
    _jobs.emplace(key, entry);
    _waiting.push_back(entry);
    // Those that wait in Take share the condition, so one woken alone might not be a worker.
    _changed.notify_all();
    return true;
  }

  // Waits for the job that a worker is doing, or does it here if none has begun it, and lets go of it. Throws
  // what the job threw; nothing when no job is held under that key.
  std::optional<Result> Take(const Key& key) {
    std::unique_lock lock(_mutex);
    const auto found = _jobs.find(key);
    if (found == _jobs.end()) return std::nullopt;
    const std::shared_ptr<Entry> entry = found->second;
    _jobs.erase(found);
    if (entry->stage == Stage::Waiting) {
      std::erase(_waiting, entry);
      lock.unlock();
      return entry->job();
    }
    _changed.wait(lock, [&] { return entry->stage == Stage::Done; });
    if (entry->failure) std::rethrow_exception(entry->failure);
    return std::move(entry->result);
  }

  // Whether the job's result is ready to be taken.
  bool IsDone(const Key& key) const {
    const std::lock_guard lock(_mutex);
    const auto found = _jobs.find(key);
    return found != _jobs.end() && found->second->stage == Stage::Done;
  }

  // Drops the job, or the result that it is to give, for nobody will take it.
  void Forget(const Key& key) {
    const std::lock_guard lock(_mutex);
    const auto found = _jobs.find(key);
    if (found == _jobs.end()) return;
    std::erase(_waiting, found->second);
    _jobs.erase(found);
  }

  // Drops every job, and waits for those that are being done.
  void ForgetAll() {
    std::unique_lock lock(_mutex);
    _waiting.clear();
    _jobs.clear();
    _changed.wait(lock, [this] { return _busy == 0; });
  }

  // The jobs and results held.
  std::size_t Size() const {
    const std::lock_guard lock(_mutex);
    return _jobs.size();
  }

 private:
  enum class Stage { Waiting, Begun, Done };
  struct Entry {
    Job job;
    Stage stage = Stage::Waiting;
    std::optional<Result> result;
    std::exception_ptr failure;
  };

  // False when there may be no more workers, or the system refuses one: the queue then carries on with those
  // that it has, and asks again for the next job.
  bool StartWorker() {
    if (_workers.size() >= _mostWorkers) return false;
    try {
      _workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    } catch (const std::system_error&) {
      return false;
    }
    ++_idle;
    return true;
  }

  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_waiting.empty(); })) {
      const std::shared_ptr<Entry> entry = std::move(_waiting.front());
      _waiting.pop_front();
      entry->stage = Stage::Begun;
      --_idle;
      ++_busy;
      lock.unlock();
      try {
        entry->result = entry->job();
      } catch (...) {
        entry->failure = std::current_exception();
      }
      entry->job = nullptr;  // What it holds goes with the thread's work, not with the result.
      lock.lock();
      entry->stage = Stage::Done;
      ++_idle;
      --_busy;
      _changed.notify_all();
    }
  }

  mutable std::mutex _mutex;
  std::condition_variable_any _changed;
  std::unordered_map<Key, std::shared_ptr<Entry>, Hash> _jobs;
  std::deque<std::shared_ptr<Entry>> _waiting;  // In the order asked.
  std::size_t _idle = 0;                        // Workers that wait for a job.
  std::size_t _busy = 0;
  // Asking the system for its cores reads a file, which is not for every job.
  const std::size_t _mostWorkers = WorkerThreads();
  std::vector<std::jthread> _workers;  // Last, so that they stop before the rest goes.
};

}  // namespace tavinore
