/*
 * Answers the game's questions about the machine from one shared State, and passes the rest on to
 * Desktop, SDL or Haptics. Locale and connection come from the settings when given there, and a
 * scripted run records pages and vibrations instead of carrying them out. Configure replaces the
 * whole State, so it belongs before the other calls: later it would also drop the cached id, the
 * clipboard and the records.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"
#include "platform/device/Desktop.h"
#include "platform/device/Haptics.h"

namespace tavinore::Device {
namespace {

// How long IsOnline repeats its last answer, so that frequent calls do not list the network
// interfaces each time.
constexpr std::chrono::seconds kReachabilityLife{1};
constexpr std::string_view kIdFileName = "device-id";
constexpr std::size_t kIdBytes = 16;

struct State {
  Settings settings;
  bool hasNetwork = false;
  // Starts at the clock's epoch, so the first IsOnline asks the system at once.
  std::chrono::steady_clock::time_point nextNetworkCheck;
  std::string uniqueId;
  std::string clipboard;
  std::vector<std::string> openedUrls;
  int vibrations = 0;
};

bool IsScripted() {
  return Global<State>().settings.scripted;
}

bool HasSystemClipboard() {
  // SDL's clipboard needs its video part. Without that, the copy in State serves as the clipboard.
  return !IsScripted() && SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string NewId() {
  return Crypto::ToHex(Crypto::RandomBytes(kIdBytes));
}

std::string LoadOrMakeId(const std::filesystem::path& file) {
  std::string id;
  // A missing file leaves the id empty, which fails the test below and leads to a new one. Reading
  // stops at white space, so the newline is not part of the id.
  std::ifstream(file) >> id;
  // Two hex digits per byte make 32 characters. A damaged or cut id is replaced.
  if (id.size() == 2 * kIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
  id = NewId();
  // The flush forces the write before the stream is tested, so that a full disk shows here. The
  // new id is returned even then and lasts for this run.
  if (!(std::ofstream(file) << id << '\n' << std::flush)) {
    Log::Write(Log::Channel::Warning, "The device id cannot be kept in " + file.string());
  }
  return id;
}

}  // namespace

void Configure(Settings settings) {
  Global<State>() = {.settings = std::move(settings)};
}

const std::filesystem::path& DataDirectory() {
  return Global<State>().settings.dataDirectory;
}

std::filesystem::path DefaultDataDirectory(std::string_view program) {
  return Desktop::DataHome() / program;
}

std::string Locale() {
  const auto& locale = Global<State>().settings.locale;
  return locale ? *locale : Desktop::Locale();
}

bool IsOnline() {
  auto& state = Global<State>();
  if (state.settings.online) return *state.settings.online;
  if (const auto now = std::chrono::steady_clock::now(); now >= state.nextNetworkCheck) {
    state.hasNetwork = Desktop::HasNetwork();
    state.nextNetworkCheck = now + kReachabilityLife;
  }
  return state.hasNetwork;
}

void SetOnline(bool online) {
  // Once this is set, IsOnline returns it and no longer asks the system.
  Global<State>().settings.online = online;
}

std::string UniqueId() {
  std::string& id = Global<State>().uniqueId;
  // Without a data directory the id lives only in State, so the next run gets another.
  if (id.empty()) id = DataDirectory().empty() ? NewId() : LoadOrMakeId(DataDirectory() / kIdFileName);
  return id;
}

void SetClipboard(std::string_view text) {
  std::string& clipboard = Global<State>().clipboard;
  // Stored in either case. The copy also ends in a zero, which SDL needs and a string_view does
  // not promise.
  clipboard = text;
  if (HasSystemClipboard()) SDL_SetClipboardText(clipboard.c_str());
}

std::string Clipboard() {
  if (!HasSystemClipboard()) return Global<State>().clipboard;
  // SDL allocates this text, so it must go back through SDL_free.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void OpenUrl(std::string_view url) {
  if (IsScripted()) {
    Global<State>().openedUrls.emplace_back(url);
  } else {
    Desktop::Open(std::string(url));
  }
}

void Vibrate() {
  if (IsScripted()) {
    ++Global<State>().vibrations;
  } else {
    Global<Haptics>().Pulse();
  }
}

const std::vector<std::string>& OpenedUrls() {
  return Global<State>().openedUrls;
}

int VibrationCount() {
  return Global<State>().vibrations;
}

}  // namespace tavinore::Device
