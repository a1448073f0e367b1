// The programs as they are handed out: the installed game, and the scripted player.

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "bench/Budgets.h"
#include "bench/SteadyPlayer.h"
#include "support/Installation.h"

namespace tavinore::Budgets {

void Install(Report& report) {
  const Installation installed;
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(installed.Prefix())) {
    // is_regular_file follows links, so without the second test a file would count again for each
    // symbolic link to it.
    if (entry.is_regular_file() && !entry.is_symlink()) bytes += static_cast<double>(entry.file_size());
  }
  report.AtMost("installed size", bytes / 1e6, 30, "MB");
}

// Divides the game time that went by by the wall-clock time it took: 500 seconds of play in 4 real
// ones make 125 times. No window is attached to this game, so the figure is for the logic alone.
void Playtest(Report& report) {
  constexpr int kGames = 10;
  BenchGame game;
  game->Show("UIGame");
  SteadyPlayer player(*game, Skill::Casual);
  const double gameStart = Clock::GameTime();
  const auto start = std::chrono::steady_clock::now();
  for (int played = 0; played < kGames; ++played) player.FinishGame();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  report.AtLeast("scripted play without drawing, against real time",
                 (Clock::GameTime() - gameStart) / taken.count(), 100, "times");
}

}  // namespace tavinore::Budgets
