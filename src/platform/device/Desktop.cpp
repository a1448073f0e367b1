#include "platform/device/Desktop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"

namespace tavinore::Desktop {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool LeadsOutside(const ifaddrs& interface) {
  constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
  if (!interface.ifa_addr || (interface.ifa_flags & (kConnected | IFF_LOOPBACK)) != kConnected) return false;
  if (interface.ifa_addr->sa_family != AF_INET6) return interface.ifa_addr->sa_family == AF_INET;
  // Every interface gives itself a link-local address, network or not.
  return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
}

// Gives 0 or the error number.
int SpawnOpener(std::string& address, pid_t& child) {
  // The browser must not read from or write into the game's pipes, nor die of a Ctrl-C meant for the game.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  std::string opener = "xdg-open";
  const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
  const int error = posix_spawnp(&child, opener.c_str(), &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

}  // namespace

std::filesystem::path DataHome() {
  // The convention says to ignore a relative path here.
  if (const auto dataHome = Environment("XDG_DATA_HOME"); dataHome.starts_with('/')) return dataHome;
  std::filesystem::path home = Environment("HOME");
  if (home.empty()) {
    const passwd* user = getpwuid(getuid());
    if (!user) throw std::runtime_error("There is no home directory to keep the game's data in.");
    home = user->pw_dir;
  }
  return home / ".local/share";
}

std::string Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view value = Environment(variable);
    if (value.empty()) continue;
    const std::string_view name = value.substr(0, value.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "" : std::string(name);
  }
  return {};
}

bool HasNetwork() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  const ifaddrs* interface = interfaces;
  while (interface && !LeadsOutside(*interface)) interface = interface->ifa_next;
  const bool found = interface != nullptr;
  freeifaddrs(interfaces);
  return found;
}

void Open(std::string address) {
  // xdg-open has no "--" to end its options with, and no real address begins like one.
  const bool acceptable = !address.empty() && !address.starts_with('-');
  pid_t child = 0;
  if (const int error = acceptable ? SpawnOpener(address, child) : EINVAL; error != 0) {
    Log::Write(Log::Channel::Warning, fmt::format("xdg-open cannot be started on \"{}\": {}", address,
                                                  std::generic_category().message(error)));
    return;
  }
  // The opener may last as long as the browser does, so nothing of the game waits for this thread. Without
  // one, the opener is only left unreaped until the game ends.
  try {
    std::thread([child] {
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
  }
}

}  // namespace tavinore::Desktop
