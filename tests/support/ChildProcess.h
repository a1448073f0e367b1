#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavinore {

// One of the programs that are built together with the running one.
inline std::string BuiltProgram(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// A running program whose output can be read. It is ended when this goes, or when this process dies.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (_id = fork()) < 0) {
      throw std::system_error(errno, std::generic_category(), command.front());
    }
    if (_id == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      execvp(arguments.front(), arguments.data());
      _exit(kCannotStart);
    }
    close(ends[1]);
    _output = ends[0];
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    Signal(SIGTERM);
    Wait();
    close(_output);
  }

  pid_t Id() const { return _id; }
  void Signal(int signal) const {
    if (!_status) kill(_id, signal);
  }

  // Nothing when the program has ended without one.
  std::optional<std::string> ReadLine() const {
    std::string line;
    for (char letter = 0; read(_output, &letter, 1) == 1; line += letter) {
      if (letter == '\n') return line;
    }
    return std::nullopt;
  }

  // As a shell would report it, once the program has ended.
  std::optional<int> Status() { return Reap(WNOHANG); }
  int Wait() { return Reap(0).value_or(kCannotStart); }

 private:
  static constexpr int kCannotStart = 127;
  static constexpr int kSignalled = 128;

  std::optional<int> Reap(int options) {
    if (int status = 0; !_status && waitpid(_id, &status, options) == _id) {
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return _status;
  }

  pid_t _id = 0;
  int _output = -1;
  std::optional<int> _status;
};

}  // namespace tavinore
