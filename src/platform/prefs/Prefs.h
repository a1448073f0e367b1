#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The preference store: integers and texts by key. Reads and writes touch memory only. Until it is opened it
// works as an empty store that keeps nothing.
namespace tavinore::Prefs {

using Value = std::variant<int, std::string>;

std::optional<Value> Get(std::string_view key);
// A key that is absent or holds the other kind of value gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Asks for a flush. Everything changed up to the end of this frame reaches the disk as one transaction, on a
// writer thread.
void Save();

// The main loop's side.
struct OpenResult {
  std::optional<std::filesystem::path> damagedFile;  // Where an unreadable store was set aside.
};
// Throws, with a message for the player, when the directory cannot be written or another copy is using it.
OpenResult Open(const std::filesystem::path& directory);
// Hands the changes to the writer if a flush was asked for.
void EndFrame();
// Flushes and waits for the disk. False when the changes could not be written; they stay for the next flush.
bool FlushAndWait();
// Waits for the flushes that are under way, and starts none.
void WaitForDisk();

}  // namespace tavinore::Prefs
