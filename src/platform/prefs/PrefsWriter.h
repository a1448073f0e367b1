#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/prefs/PrefsDatabase.h"

namespace tavinore::Prefs {

// The thread that waits for the disk in place of the main loop. Flushes that arrive while it is busy, and
// those it could not write, join the next transaction, so the file always holds the state of some flush. It
// starts with the first flush; while the system refuses it a thread, each flush is written as it is
// submitted.
class Writer {
 public:
  explicit Writer(Database database);
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer();

  void Submit(Changes changes);
  // Waits for everything submitted; false when it could not be written.
  bool Wait();
  // Why writing began to fail: given once, and again only after a write has worked in between.
  std::optional<std::string> TakeFailure();

 private:
  void Run();
  // Writes what is pending; the lock is let go meanwhile.
  void WritePending(std::unique_lock<std::mutex>& lock);
  std::optional<std::string> TryCommit(const Changes& changes);

  Database _database;
  std::mutex _mutex;
  std::condition_variable _changed;
  Changes _pending;
  std::optional<std::string> _unreportedFailure;
  bool _requested = false;
  bool _writing = false;
  bool _failing = false;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace tavinore::Prefs
