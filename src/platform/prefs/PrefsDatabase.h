#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/prefs/Prefs.h"

struct sqlite3;

namespace tavinore::Prefs {

// Lets a map be searched by a string_view without making a string of it.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
// A key without a value is deleted.
using Changes = std::unordered_map<std::string, std::optional<Value>>;

// The file is not a store that can be trusted, as opposed to one that cannot be reached just now.
struct DamagedStore : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The store's file: one SQLite table of keys and values. One thread uses it at a time. Failures throw.
class Database {
 public:
  // Creates the file when there is none, and leaves a damaged one as it was found.
  explicit Database(const std::filesystem::path& file);

  Values ReadAll();
  // All of them or none.
  void Commit(const Changes& changes);

  // Renames the file and its journal to a name not yet taken, which it returns.
  static std::filesystem::path SetAside(const std::filesystem::path& file);

 private:
  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace tavinore::Prefs
