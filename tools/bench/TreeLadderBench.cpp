#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "tree/event/TreeGameRankManager.h"

namespace tavinore {
namespace {

// What opening the tree screen costs after two idle weeks, the save included. The budget is 8 ms.
void TreeLadderCatchUp(benchmark::State& state) {
  constexpr double kTwoWeeks = 14 * 24 * 3600;
  BenchGame game;
  TreeGameRankManager& ladder = TreeGameRankManager::Instance();
  while (state.KeepRunning()) {
    state.PauseTiming();
    ladder.ResetData();
    game->MoveClock(kTwoWeeks);
    state.ResumeTiming();
    ladder.CheckUpdate(true);
  }
}
BENCHMARK(TreeLadderCatchUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavinore
