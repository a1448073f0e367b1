#include "platform/prefs/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tavinore {
namespace {

[[noreturn]] void ThrowSystemError(int error) {
  throw std::runtime_error(std::generic_category().message(error));
}

}  // namespace

DirectoryLock::DirectoryLock(const std::filesystem::path& directory) {
  std::error_code notCreated;
  std::filesystem::create_directories(directory, notCreated);
  if (notCreated) ThrowSystemError(notCreated.value());
  if (access(directory.c_str(), W_OK) != 0) ThrowSystemError(errno);

  // Closed on exec, or a browser opened from the game would keep the lock after the game had ended.
  _descriptor = open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (_descriptor < 0) ThrowSystemError(errno);
  if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;

  const int error = errno;
  close(_descriptor);
  if (error == EWOULDBLOCK) throw std::runtime_error("another copy of the game is already running there");
  ThrowSystemError(error);
}

DirectoryLock::~DirectoryLock() {
  close(_descriptor);
}

}  // namespace tavinore
