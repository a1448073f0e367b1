/*
 * Reads and writes single values of the preference store, and keeps an unusable one instead of
 * losing it. Readers report a missing value plainly, but move a damaged one to another key, so
 * that the caller can go on with its default and the next save does not destroy the old data.
 */
#include "app/saved/SavedRecord.h"

#include "framework/LogManager.h"
#include "platform/prefs/Prefs.h"

namespace tavinore::SavedRecord {
namespace {

void SetAside(std::string_view key, const Prefs::Value& value, std::string_view reason) {
  std::string aside;
  // Looks for the first unused name: if "X_Damaged_1" is taken, "X_Damaged_2" is tried, so earlier
  // damaged values survive.
  for (int n = 1; aside.empty() || Prefs::Get(aside); ++n) aside = fmt::format("{}_Damaged_{}", key, n);
  LogManager::Instance().Error(fmt::format("{} is unusable ({}); it is kept as {}", key, reason, aside));
  const auto* text = std::get_if<std::string>(&value);
  Prefs::SetString(aside, text ? *text : std::to_string(std::get<int>(value)));
  // Deleted only after the copy is written, and flushed together with it.
  Prefs::DeleteKey(key);
  Prefs::Save();
}

}  // namespace

bool ReadText(std::string_view key, const std::function<void(const std::string&)>& read) {
  const std::optional<Prefs::Value> value = Prefs::Get(key);
  if (!value) return false;
  try {
    const auto* text = std::get_if<std::string>(&*value);
    if (!text) throw std::runtime_error("a number in place of a record");
    // An empty text counts as no record and not as damage, so nothing is set aside.
    if (text->empty()) return false;
    // The callback reports an unusable record by throwing a std::exception. It may have changed
    // its target before that, so the caller should use the result only on true.
    read(*text);
    return true;
  } catch (const std::exception& error) {
    SetAside(key, *value, error.what());
    return false;
  }
}

void WriteText(std::string_view key, std::string text, std::string_view logPrefix, Flush flush) {
  // Logged first, because the text is moved away in the next step.
  LogManager::Instance().Log("{}{}", logPrefix, text);
  Prefs::SetString(key, std::move(text));
  if (flush == Flush::Yes) Prefs::Save();
}

int LoadInt(std::string_view key, int fallback, int min, int max) {
  const std::optional<Prefs::Value> value = Prefs::Get(key);
  if (!value) return fallback;
  const int* number = std::get_if<int>(&*value);
  // Both limits are included. A text under this key fails here as well, even if it spells a
  // number.
  if (number && *number >= min && *number <= max) return *number;
  SetAside(key, *value, "not a number in range");
  return fallback;
}

}  // namespace tavinore::SavedRecord
