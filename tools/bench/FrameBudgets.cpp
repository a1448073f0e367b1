// The work of single frames: in play, and when a screen is first shown.

#include <fmt/core.h>

#include <algorithm>

#include "bench/BenchGame.h"
#include "bench/Budgets.h"
#include "bench/FrameMeter.h"
#include "bench/Routines.h"
#include "playtest/ScreenCatalog.h"

namespace tavinore::Budgets {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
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

// The longest frame from asking for the screen until it has been up for a second, in a game that has shown
// nothing but what lies behind it.
double FirstShow(std::string_view name, const CatalogEntry& entry, const std::string& language) {
  FrameMeter meter;
  BenchGame game(meter.Watching({.language = language}));
  game->Until("UIEffect");
  const bool startsWithIt = game->IsShown(name);
  if (!startsWithIt) {
    game->Frames(kSecond / 2);
    meter.Reset();
    const Task<> staging = entry.goToSetting();
    game->WaitUntil([&staging] { return staging.IsDone(); });
    if (!game->IsShown(name)) {
      game->Frames(kSecond / 2);
      meter.Reset();
    }
    entry.open();
    game->Until(name);
  } else {
    meter.Reset();
  }
  game->Frames(kSecond);
  return std::ranges::max(meter.Milliseconds());
}

}  // namespace

void Frames(Report& report) {
  constexpr int kFreezes = 3;
  for (const char* screen : kGameScreens) {
    FrameMeter meter;
    BenchGame game(meter.Watching());
    PlayThroughFreezes(game, meter, screen, kFreezes);
    const std::vector<double>& frames = meter.Milliseconds();
    report.AtMost(fmt::format("{}: median of {} frames", screen, frames.size()), Percentile(frames, 0.5), 0.25, "ms");
    report.AtMost(fmt::format("{}: 99th percentile", screen), Percentile(frames, 0.99), 1, "ms");
    report.AtMost(fmt::format("{}: longest frame", screen), std::ranges::max(frames), kFrameMilliseconds, "ms");
    report.AtMost(fmt::format("{}: most draw calls", screen), meter.MostDrawCalls(), kMostDrawCalls);
  }

  FrameMeter meter;
  BenchGame game(meter.Watching());
  Routines::VisitEveryScreen(*game);
  for (const char* screen : kGameScreens) {
    PlayThroughFreezes(game, meter, screen, 1);
    report.AtMost(fmt::format("{}: most draw calls after every other screen", screen), meter.MostDrawCalls(), kMostDrawCalls);
    report.AtMost(fmt::format("{}: longest frame after every other screen", screen), std::ranges::max(meter.Milliseconds()), kFrameMilliseconds, "ms");
    game->Show("UIHome");
  }
  game->Show(kGameScreens.front());
  game->Frames(kSecond);
  report.AtMost("frames by which the group trails the finger", Routines::FramesBehindFinger(*game), 0);
}

void Screens(Report& report) {
  for (const auto& [name, entry] : MakeScreenCatalog()) {
    // Chinese has the largest font and the most glyphs.
    const double longest = std::max(FirstShow(name, entry, "UsEN"), FirstShow(name, entry, "ZhCN"));
    report.AtMost(fmt::format("first show of {}", name), longest, kFrameMilliseconds, "ms");
  }
}

}  // namespace tavinore::Budgets
