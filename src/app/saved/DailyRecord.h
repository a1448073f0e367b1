#pragma once

#include <string>
#include <string_view>

#include "app/saved/SavedRecord.h"
#include "app/utils/TimeUtils.h"

namespace tavinore {

// A record that starts fresh every local day. Each day has a key of its own, and past days stay in the store,
// so turning the clock back finds that day as it was left.
template <class T>
class DailyRecord {
 public:
  DailyRecord(std::string_view keyPrefix, std::string_view logPrefix, SavedRecord::Check<T> check = {})
      : _keyPrefix(keyPrefix), _logPrefix(logPrefix), _check(std::move(check)) {}

  std::string TodaysKey() const { return _keyPrefix + "_" + TimeUtils::GetNowDayKey(); }
  bool IsExpired() const { return _nowKey != TodaysKey(); }
  // Takes today's record, or a new one.
  void Load() {
    _nowKey = TodaysKey();
    _info = SavedRecord::Load<T>(_nowKey, _check).value_or(T{});
  }
  // Loads if the day is no longer that of the held record, and says so.
  bool TakeNewDay() {
    if (!IsExpired()) return false;
    Load();
    return true;
  }
  void Save() const { SavedRecord::Save(_nowKey, _info, _logPrefix); }

  T& operator*() { return _info; }
  const T& operator*() const { return _info; }
  T* operator->() { return &_info; }
  const T* operator->() const { return &_info; }

 private:
  std::string _keyPrefix;
  std::string _logPrefix;
  SavedRecord::Check<T> _check;
  std::string _nowKey;
  T _info{};
};

}  // namespace tavinore
