// Start and peak memory, against those of a bare window.

#include <fmt/core.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "bench/Budgets.h"
#include "bench/Routines.h"
#include "platform/host/Window.h"
#include "support/ChildProcess.h"

namespace tavinore::Budgets {
namespace {

// Gathers runs into the least time and the greatest memory, which may come from different runs: 90
// ms with 50 MB and 80 ms with 48 MB give 80 ms and 50 MB. The time starts at the largest double,
// so that the first run replaces it.
struct Cost {
  double milliseconds = std::numeric_limits<double>::max();
  double megabytes = 0;

  // The quickest of several runs is the one that other programs disturbed least.
  void Add(const Cost& run) {
    milliseconds = std::min(milliseconds, run.milliseconds);
    megabytes = std::max(megabytes, run.megabytes);
  }
};

double PeakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string word; status >> word;) {
    // The number after the label is in units of 1024 bytes, and the reports use millions of bytes:
    // 100,000 becomes 102.4.
    if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes * 1024 / 1e6;
  }
  throw std::runtime_error("the system does not tell a process's peak memory");
}

// Until the program says that it is ready.
Cost Run(const std::vector<std::string>& command) {
  // Taken before the process is created, so that loading the program counts as part of its start.
  const auto start = std::chrono::steady_clock::now();
  ChildProcess program(command);
  if (program.ReadLine() != "ready") throw std::runtime_error(command.front() + " has failed");
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  // The peak has to be read while the process still lives, so the kill comes after it.
  const Cost cost{taken.count(), PeakMegabytes(program.Id())};
  program.Signal(SIGKILL);
  return cost;
}

}  // namespace

void Start(Report& report) {
  constexpr int kRuns = 7;
  constexpr double kMegabytesOverFloor = 120;
  // No display and no sound card are needed, yet everything is drawn and every sound decoded and mixed.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // The programs started below inherit both variables.
  setenv("ALSOFT_DRIVERS", "null", 1);

  Cost floor;
  Cost guide;
  Cost home;
  // Each round runs all three programs, so that a slow spell does not fall on one of them alone.
  // The directories are new each time, so no run finds what an earlier one has saved.
  for (int run = 0; run < kRuns; ++run) {
    const TemporaryDirectory fresh;
    const TemporaryDirectory used;
    BenchGame::SkipGuides(used.Path());
    floor.Add(Run({BuiltProgram("bare_window")}));
    guide.Add(Run({BuiltProgram("first_screen"), fresh.Path()}));
    home.Add(Run({BuiltProgram("first_screen"), used.Path()}));
  }
  Report::Note("floor: a bare window's first frame", floor.milliseconds, "ms");
  // The limit scales with the machine: a floor of 60 ms allows 120.
  report.AtMost("start to a new player's guide", guide.milliseconds, 2 * floor.milliseconds, "ms");
  report.AtMost("start to the home screen", home.milliseconds, 2 * floor.milliseconds, "ms");

  const double allowed = floor.megabytes + kMegabytesOverFloor;
  Report::Note("floor: a bare window's peak memory", floor.megabytes, "MB");
  report.AtMost("peak memory at the first screen", std::max(guide.megabytes, home.megabytes), allowed, "MB");
  const TemporaryDirectory scratch;  // For what the tour, which is killed, cannot clear away.
  // env sets the variable and then becomes the program it names, keeping the process id, so the
  // peak that is read is the tour's own. Only the memory of this run is used, not its time.
  const Cost tour = Run({"env", "TMPDIR=" + scratch.Path().string(), BuiltProgram("bench"), "--tour"});
  report.AtMost("peak memory after every screen and both games, in Chinese", tour.megabytes, allowed, "MB");
}

// Takes the game through every screen and both kinds of play, drawing one frame in twenty so that
// pictures and glyphs are really loaded.
void Tour() {
  constexpr int kActions = 80;
  constexpr int kFramesPerPicture = 20;
  Window window({.size = Scene::kDesignSize, .offscreen = true});
  int frame = 0;
  const auto draw = [&](GameRun& run) {
    if (frame++ % kFramesPerPicture != 0) return;
    window.Draw(run);
    window.Present();
  };
  BenchGame game({.language = "ZhCN", .audio = Audio::Output::Device, .afterFrame = draw});
  Routines::VisitEveryScreen(*game);
  for (const char* screen : {"UIGame", "UITreeGame"}) {
    game->Show(screen);
    SteadyPlayer player(*game, Skill::Strong);
    for (int action = 0; action < kActions; ++action) player.Act();
    game->Show("UIHome");
  }
  // Run in the parent waits for this very word, and endl flushes it; in a pipe it could otherwise
  // stay in the buffer.
  std::cout << "ready" << std::endl;
  // Keeps the process, and with it the memory figures, in being until the parent has read them and
  // kills it.
  pause();
}

}  // namespace tavinore::Budgets
