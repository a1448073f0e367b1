// The work of single frames: in play, and when a screen is first shown.

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "bench/BenchGame.h"
#include "bench/Budgets.h"
#include "bench/FrameMeter.h"
#include "bench/Routines.h"
#include "playtest/ScreenCatalog.h"

namespace tavinore::Budgets {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
constexpr int kRuns = 2;
constexpr int kMostDrawCalls = 30;
constexpr std::array kGameScreens{"UIGame", "UITreeGame"};

void PlayThroughFreezes(BenchGame& game, FrameMeter& meter, std::string_view screen, int freezes) {
  game->Show(screen);
  game->Frames(kSecond);
  SteadyPlayer player(*game, Skill::Strong);
  player.onDecided = [&meter] { meter.Discard(); };
  meter.Reset();
  Routines::PlayThroughFreezes(*game, player, freezes);
}

// The same game, each time from a fresh start. A frame counts with the least that it took: what the game does
// recurs, and what other programs did to the caches does not.
std::pair<std::vector<double>, int> MeasureGame(std::string_view screen) {
  constexpr int kFreezes = 3;
  std::vector<double> frames;
  int drawCalls = 0;
  for (int run = 0; run < kRuns; ++run) {
    FrameMeter meter;
    BenchGame game(meter.Watching());
    PlayThroughFreezes(game, meter, screen, kFreezes);
    if (run == 0) frames = meter.Milliseconds();
    if (frames.size() != meter.Milliseconds().size())
      throw std::runtime_error("the same seed gave another game");
    std::ranges::transform(frames, meter.Milliseconds(), frames.begin(), std::ranges::min);
    drawCalls = meter.MostDrawCalls();
  }
  return {frames, drawCalls};
}

// The longest frame from asking for the screen until it has been up for a second, in a game that has shown
// nothing but what lies behind it. A returning player starts at home, so that is first shown to a new one.
double FirstShow(std::string_view name, const CatalogEntry& entry, const std::string& language) {
  const bool isHome = name == "UIHome" || name == "UIBottomMenu";
  FrameMeter meter;
  BenchGame game(meter.Watching({.language = language}), [isHome] {
    if (isHome) Prefs::DeleteAll();
  });
  const auto settle = [&] {
    game->Frames(kSecond / 2);
    meter.Reset();
  };
  settle();
  const Task<> staging = entry.goToSetting();
  game->WaitUntil([&staging] { return staging.IsDone(); });
  if (!game->IsShown(name)) settle();
  entry.open();
  game->Until(name);
  game->Frames(kSecond);
  return std::ranges::max(meter.Milliseconds());
}

}  // namespace

void Frames(Report& report) {
  for (const char* screen : kGameScreens) {
    const auto [frames, drawCalls] = MeasureGame(screen);
    report.AtMost(fmt::format("{}: median of {} frames", screen, frames.size()), Percentile(frames, 0.5),
                  0.25, "ms");
    report.AtMost(fmt::format("{}: 99th percentile", screen), Percentile(frames, 0.99), 0.8, "ms");
    report.AtMost(fmt::format("{}: longest frame", screen), std::ranges::max(frames), kFrameMilliseconds,
                  "ms");
    report.AtMost(fmt::format("{}: most draw calls", screen), drawCalls, kMostDrawCalls);
  }

  FrameMeter meter;
  BenchGame game(meter.Watching());
  Routines::VisitEveryScreen(*game);
  for (const char* screen : kGameScreens) {
    PlayThroughFreezes(game, meter, screen, 1);
    report.AtMost(fmt::format("{}: most draw calls after every other screen", screen), meter.MostDrawCalls(),
                  kMostDrawCalls);
    report.AtMost(fmt::format("{}: longest frame after every other screen", screen),
                  std::ranges::max(meter.Milliseconds()), kFrameMilliseconds, "ms");
    game->Show("UIHome");
  }
  game->Show(kGameScreens.front());
  game->Frames(kSecond);
  report.AtMost("frames by which the group trails the finger", Routines::FramesBehindFinger(*game), 0);
}

void Screens(Report& report) {
  for (const auto& [name, entry] : MakeScreenCatalog()) {
    double longest = 0;
    for (const char* language : {"UsEN", "ZhCN"}) {  // Chinese has the largest font and the most glyphs.
      std::array<double, kRuns> runs{};
      for (double& run : runs) run = FirstShow(name, entry, language);
      longest = std::max(longest, std::ranges::min(runs));
    }
    report.AtMost(fmt::format("first show of {}", name), longest, kFrameMilliseconds, "ms");
  }
}

}  // namespace tavinore::Budgets
