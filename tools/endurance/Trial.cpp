/*
 * Runs each piece of work in a forked child while the parent watches, judging the case by how the
 * child ends and by whether the journal's frame count keeps changing. ForEachCase sets the seed
 * that Isolated prints on a failure, so Isolated belongs inside its callback. The child's stderr
 * goes to a log in a temporary directory, which lasts until Isolated returns and so can still be
 * quoted in the message.
 */
#include "endurance/Trial.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <thread>
#include <utility>

#include "app/utils/StringUtils.h"
#include "support/TemporaryDirectory.h"

namespace tavinore::endurance {
namespace {

using namespace std::chrono_literals;
using std::chrono::steady_clock;

// No frame takes a thousandth of this, so a busy machine is not taken for a hang.
constexpr auto kLongestFrame = 60s;
constexpr auto kPollPeriod = 2ms;
constexpr std::size_t kShownOfLog = 12000;

// Ends the process rather than returning, since its stack is a copy of the parent's and would go
// on to run the parent's remaining cases.
[[noreturn]] void BeChild(const std::function<void()>& work, const std::filesystem::path& log) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  dup2(creat(log.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
  try {
    work();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    std::_Exit(EXIT_FAILURE);
  }
  std::exit(EXIT_SUCCESS);  // Unlike _Exit, it runs the leak checker.
}

// Its end, without the lines that only repeat an earlier one.
std::string Gist(const std::string& log) {
  std::string gist;
  std::set<std::string_view> seen;
  for (const std::string_view line : StringUtils::Split(log, '\n')) {
    // The set refuses a line it already holds, so a message repeated on every frame takes up one
    // line of the gist.
    if (seen.insert(line).second) gist.append(line).append("\n");
  }
  return gist.substr(gist.size() - std::min(gist.size(), kShownOfLog));
}

// What went wrong, if anything did.
std::optional<std::string> Await(pid_t child, const Journal& journal, steady_clock::time_point killTime) {
  auto lastProgress = steady_clock::now();
  std::int64_t frames = journal.Frames();
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    const auto now = steady_clock::now();
    // The exchange stores the new count and hands back the old one, so a change of the count
    // restarts the wait for a hang.
    if (const std::int64_t count = journal.Frames(); std::exchange(frames, count) != count)
      lastProgress = now;
    const bool hangs = now - lastProgress > kLongestFrame;
    if (hangs || now >= killTime) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      if (hangs) return "it hangs";
      // The child may have ended by itself between the poll and the kill. Only a death by SIGKILL
      // is the planned one; another status is judged below.
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
      break;
    }
    // Wakes at killTime if that comes first: a lifetime with 0.5 ms left is not stretched to the
    // full 2 ms.
    std::this_thread::sleep_until(std::min(now + kPollPeriod, killTime));
  }
  if (WIFSIGNALED(status)) return fmt::format("it crashed with signal {}", WTERMSIG(status));
  if (WEXITSTATUS(status) != EXIT_SUCCESS) return "it failed";
  return std::nullopt;
}

}  // namespace

void Trial::ForEachCase(const std::function<void(std::uint64_t)>& run) {
  for (int i = 0; i < _settings.cases; ++i) {
    _seed = _settings.seed + i;
    _journal->BeginCase();
    run(_seed);
  }
}

bool Trial::Isolated(const std::function<void()>& work, std::optional<std::chrono::microseconds> lifetime) {
  const TemporaryDirectory scratch;
  // Text still in the buffer would be copied by fork and printed again when the child leaves
  // through std::exit.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) BeChild(work, scratch.Path() / "log");

  const auto failure =
      Await(child, *_journal, lifetime ? steady_clock::now() + *lifetime : steady_clock::time_point::max());
  if (!failure) return true;
  ++_failures;
  fmt::print("== Seed {}: {}. Its last actions, by frame:\n{}-- Its log:\n{}\n", _seed, *failure,
             _journal->LastActions(), Gist(scratch.Read("log")));
  return false;
}

bool Trial::Report() const {
  fmt::print("{}{} cases from seed {}, {} frames, {} failed\n", _journal->Tally(), _settings.cases,
             _settings.seed, _journal->Frames(), _failures);
  return _failures == 0;
}

}  // namespace tavinore::endurance
