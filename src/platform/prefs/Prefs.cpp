/*
 * Keeps the preferences in memory and passes changes to a writer in batches. Setting or deleting a
 * value edits the map and notes the key, and Save merely raises a flag. At the end of the frame
 * Flush looks up the current value of each noted key and submits them together. Open takes the
 * directory lock, loads the file and creates the writer. The free functions forward to the one
 * global Store.
 */
#include "platform/prefs/Prefs.h"

#include <fmt/format.h>

#include <memory>
#include <unordered_set>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/prefs/DirectoryLock.h"
#include "platform/prefs/PrefsWriter.h"

namespace tavinore::Prefs {
namespace {

constexpr std::string_view kFileName = "prefs.db";

// The values in memory, and which of them the writer has not been given yet.
class Store {
 public:
  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() { FlushAndWait(); }

  const Value* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
  }

  void Set(std::string_view key, Value value) {
    // An equal value causes no write. The kind counts too, so replacing the number 1 by the text
    // "1" is a change.
    if (const Value* old = Find(key); old && *old == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    // Only the key is noted, so several changes before a flush are submitted as one, with the last
    // value.
    _changedKeys.emplace(key);
  }

  void Delete(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changedKeys.emplace(key);
  }

  void DeleteAll() {
    // The keys must be noted before the map is cleared, or the flush would not know what to
    // delete.
    for (const auto& [key, value] : _values) _changedKeys.insert(key);
    _values.clear();
  }

  OpenResult Open(const std::filesystem::path& directory) {
    // Taken before the file is touched, and held locally until loading has succeeded, so that an
    // exception releases the lock again.
    auto lock = std::make_unique<DirectoryLock>(directory);
    const std::filesystem::path file = directory / kFileName;
    OpenResult result;
    try {
      Load(file);
    } catch (const DamagedStore& damage) {
      result.damagedFile = Database::SetAside(file);
      Log::Write(Log::Channel::Warning, fmt::format("The saved state is damaged ({}); it is kept as {}",
                                                    damage.what(), result.damagedFile->string()));
      // The damaged file has been moved away, so this starts afresh at the same path. A second
      // failure goes to the caller.
      Load(file);
    }
    _lock = std::move(lock);
    return result;
  }

  void RequestFlush() { _flushRequested = true; }

  void EndFrame() {
    if (_flushRequested) Flush();
    // Asked every frame, flush or not, because a write can fail on its thread some frames after it
    // was submitted.
    ReportFailure();
  }

  bool FlushAndWait() {
    Flush();
    const bool written = !_writer || _writer->Wait();
    ReportFailure();
    return written;
  }

  void WaitForDisk() {
    // The result is not used here; a failure is reported by the next EndFrame or FlushAndWait.
    if (_writer) _writer->Wait();
  }

 private:
  void Load(const std::filesystem::path& file) {
    Database database(file);
    _values = database.ReadAll();
    // Values set before opening have just been replaced by those of the file, so their keys must
    // not be flushed.
    _changedKeys.clear();
    _writer = std::make_unique<Writer>(std::move(database));
  }

  void Flush() {
    _flushRequested = false;
    // Exchanged, not cleared: clearing costs as much as the largest flush there ever was.
    const auto keys = std::exchange(_changedKeys, {});
    // Without a writer the noted keys are dropped, while the values stay in memory until Load
    // replaces them.
    if (!_writer) return;
    Changes changes;
    for (const std::string& key : keys) {
      const Value* value = Find(key);
      // A key that is no longer in the map was deleted, which the writer is told by an empty
      // optional.
      changes.emplace(key, value ? std::optional(*value) : std::nullopt);
    }
    _writer->Submit(std::move(changes));
  }

  void ReportFailure() {
    if (!_writer) return;
    if (const auto reason = _writer->TakeFailure()) {
      Log::Write(Log::Channel::Error,
                 fmt::format("The game could not be saved ({}); the next save will try again", *reason));
    }
  }

  Values _values;
  std::unordered_set<std::string> _changedKeys;
  bool _flushRequested = false;
  std::unique_ptr<DirectoryLock> _lock;  // Outlives the writer.
  std::unique_ptr<Writer> _writer;
};

}  // namespace

std::optional<Value> Get(std::string_view key) {
  const Value* value = Global<Store>().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

int GetInt(std::string_view key, int fallback) {
  // get_if returns null for a null pointer as well as for the other kind, so both cases end in the
  // fallback.
  const int* number = std::get_if<int>(Global<Store>().Find(key));
  return number ? *number : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* text = std::get_if<std::string>(Global<Store>().Find(key));
  return text ? *text : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
  Global<Store>().Set(key, value);
}

void SetString(std::string_view key, std::string value) {
  Global<Store>().Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
  Global<Store>().Delete(key);
}

void DeleteAll() {
  Global<Store>().DeleteAll();
}

void Save() {
  // Repeated calls within a frame still lead to a single flush.
  Global<Store>().RequestFlush();
}

OpenResult Open(const std::filesystem::path& directory) {
  try {
    return Global<Store>().Open(directory);
  } catch (const std::runtime_error& error) {
    // The reason is placed in the middle of a sentence, so messages thrown below should have no
    // full stop of their own.
    throw std::runtime_error(
        fmt::format("The data directory {} cannot be used: {}.", directory.string(), error.what()));
  }
}

void EndFrame() {
  Global<Store>().EndFrame();
}

bool FlushAndWait() {
  return Global<Store>().FlushAndWait();
}

void WaitForDisk() {
  Global<Store>().WaitForDisk();
}

}  // namespace tavinore::Prefs
