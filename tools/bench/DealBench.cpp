/*
 * Times the dealing of block groups and the fit tests on a board that is at least half full. Each
 * benchmark first makes a HalfFullGame, which starts a real game and leaves its state in the
 * managers' singletons. The measured code therefore reaches that state through Logic() and
 * GameAlgorithm::Instance(), and the object only has to stay alive. The setup comes before the
 * KeepRunning loop, so it is not timed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/flow/SceneManager.h"
#include "bench/Allocations.h"
#include "bench/BenchGame.h"
#include "engine/BlockGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/board/GameAlgorithm.h"
#include "framework/LogManager.h"
#include "platform/core/Random.h"

namespace tavinore {
namespace {

BlockGameManager& Logic() {
  return BlockGameManager::Instance();
}

// A normal game at the difficulty with the largest pool, on a half-full board.
class HalfFullGame {
 public:
  HalfFullGame() {
    const Task<> loading = SceneManager::Instance().LoadNormalGameInfo();
    // The task needs the game's frames to go on, and GameStart must not run before it is done.
    _game->WaitUntil([&] { return loading.IsDone(); });
    LogManager::Instance().SetLogLevel(LogLevel::Publish);
    Logic().GameStart();
    Logic().Data().dayEffectGame = false;

    std::size_t largest = 0;
    for (int score = 0; score <= kHighScore; score += kScoreStep) {
      // A tie is not skipped, so the highest score wins among equals: pools of 20, 30 and 30
      // shapes leave nowScore at the third.
      if (PoolAt(score).size() < largest) continue;
      largest = PoolAt(score).size();
      Logic().Data().nowScore = score;
    }
    Random random(1);
    GameAlgorithm& board = GameAlgorithm::Instance();
    // Asks the board for its count instead of counting the draws, since the same cell can be drawn
    // twice. The fixed seed repeats the same draws in each run.
    while (board.CountDownCnt() < kCellCount / 2) {
      board.UpdateMapColor(Block::FromIndex(random.Int(0, kCellCount - 1)), BlockColor::Red);
    }
  }

  static const BlockPool& Pool() { return PoolAt(Logic().Data().nowScore); }

 private:
  static constexpr int kHighScore = 200'000;
  static constexpr int kScoreStep = 100;

  static const BlockPool& PoolAt(int score) {
    const GameConfigManager& config = GameConfigManager::Instance();
    const int id = std::min(config.GetDifficultIdByScore(score), config.GetMaxDifficultCnt());
    return config.GetBlockPoolById(config.GetDifficultConfById(id).BlockPool);
  }

  BenchGame _game;
};

// Choosing the three groups.
void Deal(benchmark::State& state) {
  const HalfFullGame game;
  BlockGenerator generator(Logic().Config());
  while (state.KeepRunning()) benchmark::DoNotOptimize(generator.Deal(Logic().Data(), false, 0));
  state.counters["shapes"] = static_cast<double>(HalfFullGame::Pool().size());
}
BENCHMARK(Deal)->Unit(benchmark::kMicrosecond);

// The same as the game makes it, with the save. The budget is 10 microseconds.
void DealAndSave(benchmark::State& state) {
  const HalfFullGame game;
  const std::size_t before = AllocationCount();
  while (state.KeepRunning()) benchmark::DoNotOptimize(Logic().CreateBlockGroupList(false));
  // kAvgIterations divides the total by the number of iterations: 600 allocations over 200 deals
  // are shown as 3.
  state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                   benchmark::Counter::kAvgIterations};
}
BENCHMARK(DealAndSave)->Unit(benchmark::kMicrosecond);

// Every shape of the pool, anywhere and at one origin. It must allocate nothing.
void FitTests(benchmark::State& state) {
  const HalfFullGame game;
  const BlockPool& pool = HalfFullGame::Pool();
  const GameAlgorithm& board = GameAlgorithm::Instance();
  std::size_t allocations = 0;
  while (state.KeepRunning()) {
    // Read anew in each iteration, so that only what happens around the fit tests is counted.
    const std::size_t before = AllocationCount();
    for (const BlockPoolItem& item : pool) {
      benchmark::DoNotOptimize(board.Algorithm_CanDown(*item.shape));
      benchmark::DoNotOptimize(board.Algorithm_CanDown({3, 3}, *item.shape));
    }
    allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations > 0) state.SkipWithError("A fit test allocated memory.");
}
BENCHMARK(FitTests)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavinore
