#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game asks of the machine that it runs on.
namespace tavinore::Device {

struct Settings {
  std::filesystem::path dataDirectory;
  std::optional<std::string> locale;  // In place of the system's.
  std::optional<bool> online;         // In place of asking the system.
  // A script is playing: pages, the clipboard and vibrations are only recorded.
  bool scripted = false;
};
void Configure(Settings settings);

// Where saved state and logs go.
const std::filesystem::path& DataDirectory();
// The user's directory for that program's data, by the XDG convention.
std::filesystem::path DefaultDataDirectory(std::string_view program);

// Such as "pt_BR", "zh_TW" or "en"; empty when the system names none.
std::string Locale();
// Some network other than the loopback is up. Nothing is sent to find out.
bool IsOnline();
void SetOnline(bool online);
// Random, made once and kept in the data directory.
std::string UniqueId();

void SetClipboard(std::string_view text);
std::string Clipboard();
// Hands the address to the system's opener, without a shell and without waiting.
void OpenUrl(std::string_view url);
// A short one, where there is a device for it.
void Vibrate();

// What a scripted run has asked for.
const std::vector<std::string>& OpenedUrls();
int VibrationCount();

}  // namespace tavinore::Device
