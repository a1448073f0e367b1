// What must not grow however long the game is played.

#include <fmt/chrono.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "app/saved/KeyConfig.h"
#include "bench/BenchGame.h"
#include "bench/Budgets.h"
#include "bench/SteadyPlayer.h"
#include "platform/host/Window.h"
#include "services/props/PropManager.h"

namespace tavinore::Budgets {
namespace {

// In use, which is stricter than what the process holds. Software graphics keep their textures here too.
double HeapMegabytes() {
  // uordblks counts the bytes in use within malloc's arenas, and hblkhd those in blocks that were
  // mapped on their own, as large ones are. Without the second, big buffers would be missed.
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void AddDayRecords(int days) {
  using namespace std::chrono;
  for (int day = 0; day < days; ++day) {
    // Counts back from the first of June, so day 1 is 31 May. Going through sys_days takes care of
    // the lengths of months and of leap years. With four records a day, 3653 days make 14,612
    // entries.
    const year_month_day date = sys_days(2025y / June / 1) - std::chrono::days(day);
    for (const std::string_view record : {KeyConfig::DailyGameDataFirst_Key, KeyConfig::DailyGift_Key,
                                          KeyConfig::Lucky_Key, KeyConfig::SurpriseLucky_Key}) {
      Prefs::SetString(fmt::format("{}_{}_{}_{}", record, static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day())),
                       R"({"freeCnt":0,"luckyCnt":5,"award":true})");
    }
  }
}

// Of a change of gold, from the change to the hand-over to the writer.
double FlushMicroseconds(int days) {
  constexpr int kFlushes = 300;
  const BenchGame game({}, [days] { AddDayRecords(days); });
  std::vector<double> samples;
  for (int flush = 0; flush < kFlushes; ++flush) {
    // This clock counts the processor time of this thread alone, so the writer's own work stays
    // out of the sample. The difference is in milliseconds: 0.02 becomes 20 microseconds.
    const double start = ThreadMilliseconds();
    PropManager::Instance().AddPropCnt(PropId::GoldId, 1);
    Prefs::Save();
    Prefs::EndFrame();
    samples.push_back((ThreadMilliseconds() - start) * 1000);
    // Waits outside the timed stretch, so that the next sample does not begin while this flush is
    // still under way.
    Prefs::FlushAndWait();
  }
  return Percentile(samples, 0.5);
}

}  // namespace

// Plays one game session throughout and compares its state at two points. The second call plays 95
// games on top of the first 5, which makes 100. Each figure may grow by a tenth: 200 nodes after 5
// games allow 220 after 100.
void Growth(Report& report) {
  constexpr int kFramesPerPicture = 30;
  constexpr double kAllowed = 1.1;
  Window window({.size = Vec2{16, 16}, .offscreen = true});
  int frame = 0;
  BenchGame game({.afterFrame = [&](GameRun& run) {
    // Draws frames 0, 30, 60 and so on, which is enough for textures to be made without paying for
    // each picture.
    if (frame++ % kFramesPerPicture != 0) return;
    window.Draw(run);
    window.Present();
  }});
  game->Show("UIGame");
  SteadyPlayer player(*game, Skill::Careless);
  const auto after = [&](int games) {
    for (int played = 0; played < games; ++played) player.FinishGame();
    // Gives what the last game left in motion three seconds to end before it is counted.
    game->Frames(3 * Driver::kFramesPerSecond);
    return std::pair(game->Stats(), HeapMegabytes());
  };
  const auto [early, earlyHeap] = after(5);
  const auto [late, lateHeap] = after(95);
  const auto compare = [&report](std::string_view what, double first, double last,
                                 std::string_view unit = {}) {
    report.AtMost(fmt::format("{} after 100 games ({:.4g} after 5)", what, first), last, first * kAllowed,
                  unit);
  };
  compare("nodes", early.nodes, late.nodes);
  compare("tweens", early.tweens, late.tweens);
  compare("tasks", early.tasks, late.tasks);
  compare("heap", earlyHeap, lateHeap, "MB");
}

void Flush(Report& report) {
  constexpr int kTenYears = 3653;
  constexpr int kRounds = 7;
  // Most of it is waking the writer, which takes longer while other programs keep the processors busy.
  std::vector<double> empty;
  std::vector<double> full;
  // The two kinds take turns, so that a busy spell of the machine touches both. The least of the
  // seven medians then stands for each, and the limit follows from the empty store: 20
  // microseconds there allow 30 with the records.
  for (int round = 0; round < kRounds; ++round) {
    empty.push_back(FlushMicroseconds(0));
    full.push_back(FlushMicroseconds(kTenYears));
  }
  Report::Note("a flush, with an empty store", std::ranges::min(empty), "us");
  report.AtMost("a flush, with ten years of day records", std::ranges::min(full),
                1.5 * std::ranges::min(empty), "us");
}

}  // namespace tavinore::Budgets
