#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/utils/Require.h"
#include "platform/json/Json.h"

// How every feature keeps its record in the preference store. A stored value that does not parse, or that
// fails its owner's check, is logged and moved to the key KEY_Damaged_N, and the owner starts fresh.
namespace tavinore::SavedRecord {

// Throws (see Require.h) for a record that the game cannot run on.
template <class T>
using Check = std::function<void(const T&)>;

enum class Flush { No, Yes };

// False when the key holds nothing, or `read` threw.
bool ReadText(std::string_view key, const std::function<void(const std::string&)>& read);
// The log line is `logPrefix` and the text.
void WriteText(std::string_view key, std::string text, std::string_view logPrefix, Flush flush);
int LoadInt(std::string_view key, int fallback, int min, int max);

template <class T>
std::optional<T> Load(std::string_view key, const Check<T>& check = {}) {
  std::optional<T> loaded;
  ReadText(key, [&](const std::string& text) {
    T record = Json::ToObject<T>(text);
    if (check) check(record);
    loaded = std::move(record);
  });
  return loaded;
}

template <class T>
void Save(std::string_view key, const T& record, std::string_view logPrefix, Flush flush = Flush::Yes) {
  WriteText(key, Json::ToJson(record), logPrefix, flush);
}

}  // namespace tavinore::SavedRecord
