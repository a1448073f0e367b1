#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace tavinore::inline Framework {

// Callbacks with at most one to an owner, which may come and go while they are being called.
template <class Argument>
class ListenerList {
 public:
  using Callback = std::function<void(Argument)>;

  // Does nothing for an empty callback, or when the owner has one already.
  void Add(const void* owner, Callback callback) {
    if (!callback || Find(owner) != _entries.end()) return;
    _entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(callback)}));
  }

  void Remove(const void* owner) {
    const auto entry = Find(owner);
    if (entry == _entries.end()) return;
    (*entry)->removed = true;
    _entries.erase(entry);
  }

  // One that is added during the walk is left out of it, and so is one that is removed before its turn.
  template <class Visitor>
  void ForEachNewestFirst(Visitor visit) const {
    const auto entries = _entries;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (!(*entry)->removed) visit((*entry)->callback);
    }
  }

 private:
  struct Entry {
    const void* owner;
    Callback callback;
    bool removed = false;
  };

  auto Find(const void* owner) {
    return std::find_if(_entries.begin(), _entries.end(),
                        [owner](const auto& entry) { return entry->owner == owner; });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace tavinore::inline Framework
