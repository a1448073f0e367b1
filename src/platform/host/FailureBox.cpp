#include "platform/host/FailureBox.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace tavinore {
namespace {

constexpr unsigned kSecondsShown = 30;

bool SomeoneReadsStandardError() {
  struct stat status{};
  return isatty(STDERR_FILENO) != 0 || (fstat(STDERR_FILENO, &status) == 0 && S_ISFIFO(status.st_mode));
}

}  // namespace

void ShowFailureBox(const std::string& title, const std::string& message) {
  if (SomeoneReadsStandardError() || fork() != 0) return;
  // SDL may fork again for the box, so the time limit ends a process group that holds only the two.
  if (setsid() < 0) _exit(0);
  std::signal(SIGALRM, [](int) { kill(0, SIGKILL); });
  alarm(kSecondsShown);
  const int nowhere = open("/dev/null", O_RDWR);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  _exit(0);
}

}  // namespace tavinore
