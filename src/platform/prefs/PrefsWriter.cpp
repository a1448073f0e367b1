/*
 * Moves commits off the calling thread: Submit merges changes into _pending and sets _requested,
 * Run wakes, and WritePending commits the whole map with the mutex released. The one condition
 * variable serves both directions, waking Run for work and Wait once _requested and _writing are
 * both down. A failed batch goes back into _pending but sets no request, so it is tried again only
 * with another Submit.
 */
#include "platform/prefs/PrefsWriter.h"

#include <system_error>
#include <utility>

namespace tavinore::Prefs {

Writer::Writer(Database database) : _database(std::move(database)) {}

Writer::~Writer() {
  if (!_thread.joinable()) return;
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_all();
  _thread.join();
}

void Writer::Submit(Changes changes) {
  {
    const std::lock_guard lock(_mutex);
    while (!changes.empty()) {
      auto change = changes.extract(changes.begin());
      _pending.insert_or_assign(std::move(change.key()), std::move(change.mapped()));
    }
    // An empty submit still counts while a batch is being written: should that batch fail, this
    // request tries it again.
    if (_pending.empty() && !_writing) return;
    _requested = true;
  }
  if (!_thread.joinable()) {
    try {
      _thread = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      std::unique_lock lock(_mutex);
      WritePending(lock);
      return;
    }
  }
  _changed.notify_all();
}

bool Writer::Wait() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [this] { return !_requested && !_writing; });
  return !_failing;
}

std::optional<std::string> Writer::TakeFailure() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_unreportedFailure, std::nullopt);
}

void Writer::Run() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _requested || _stopping; });
    // A request outranks a stop, so what was submitted last gets one attempt before the thread
    // ends.
    if (!_requested) return;
    WritePending(lock);
    _changed.notify_all();
  }
}

void Writer::WritePending(std::unique_lock<std::mutex>& lock) {
  Changes batch = std::exchange(_pending, {});
  _requested = false;
  _writing = true;

  lock.unlock();
  const auto failure = TryCommit(batch);
  lock.lock();

  // Merging leaves alone the keys that have changed again meanwhile.
  if (failure) _pending.merge(batch);
  if (failure && !_failing) _unreportedFailure = failure;
  _failing = failure.has_value();
  _writing = false;
}

std::optional<std::string> Writer::TryCommit(const Changes& changes) {
  try {
    if (!changes.empty()) _database.Commit(changes);
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace tavinore::Prefs
