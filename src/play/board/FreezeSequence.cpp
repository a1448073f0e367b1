#include "play/board/FreezeSequence.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/view/BlockGameConfig.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr int kFramesBeforeSweep = 5;
constexpr Seconds kSweepStep = 100ms;
constexpr int kLinesOfABigSweep = 5;

}  // namespace

void FreezeSequence::CheckFreeze(bool mayStart) {
  if (Logic().TurnOwed()) {
    DoFreezeStep();
    return;
  }
  if (!Data().inFreeze) {
    // Once the rules owe a freeze, the first move to end with a full bar starts it.
    if (!(mayStart || Logic().FreezeOwed()) || !Logic().IsBarFull()) {
      Parts().score.CheckMaxScore();
      // No freeze look changes, so the refresh button keeps the one it has, which may be the danger warning's
      // for the group that is being aimed meanwhile.
      Parts().energy.UpdateEnergyLayer();
      return;
    }
    StartFreeze();
  }
  ShowRecord();
}

void FreezeSequence::StartFreeze() {
  const bool extended = Logic().StartFreeze();
  PlaySound(MusicConfig::Audio_FreezeStart);
  Parts().preview.Update();
  Screen().OnFreezeStart(extended);
}

void FreezeSequence::DoFreezeStep() {
  if (!Logic().TurnOwed()) return;
  if (Logic().NextFreeze()) {
    Logic().EndFreeze();
    ResultFreezeScore(true);
  }
  Logic().SaveGameData();
  ShowRecord();
}

void FreezeSequence::ShowRecord() {
  Parts().energy.UpdateEnergyLayer();
  Parts().refresh.UpdateRefreshBtn(false);
}

void FreezeSequence::ResultFreezeScore(bool endsFreeze) {
  Parts().board.LingerAsTheyAre(CellsOf(GameAlgorithm::Instance().CanClear()));
  if (std::optional<LineClear> clear = Logic().ClearFullLines(endsFreeze)) {
    Run(OnFreezeClear(std::move(*clear)));
  } else {
    PlaySound(MusicConfig::Audio_DiamondNoClear);
    Parts().score.CheckMaxScore();
  }
}

Task<> FreezeSequence::OnFreezeClear(LineClear clear) {
  const Vec2 position = Parts().board.GetShowWorldPos(Data().lastClearDownBlock, clear.lines);
  co_await DelayFrame(kFramesBeforeSweep);
  PlaySound(clear.Count() >= kLinesOfABigSweep ? MusicConfig::Audio_Freeze_End5
                                               : MusicConfig::Audio_Freeze_End);
  co_await ShowFreezeClearAni(clear.lines);
  co_await Parts().effects.ShowComboScoreText(clear, position);
  Parts().surprise.CheckSurpriseGet(CellsOf(clear.lines));
  Parts().score.CheckMaxScore();
}

Task<> FreezeSequence::ShowFreezeClearAni(BlockClearList lines) {
  // From left to right, or from top to bottom when there are only columns.
  const bool anyRow = lines.front().clearType.type == ClearType::Horizontal;
  const std::vector<Block> cells = CellsOf(lines);
  for (int step = 0; step < kBoardSize; ++step) {
    for (int across = 0; across < kBoardSize; ++across) {
      const Block cell = anyRow ? Block{across, step} : Block{step, across};
      if (std::ranges::count(cells, cell) == 0) continue;
      Parts().board.Release(cell);
      Parts().effects.Play(BlockGameConfig::BlockFreezeIdleAnimationPrefab, Parts().board.GetMapItemPos(cell),
                           "show2");
    }
    co_await Delay(kSweepStep);
  }
}

void FreezeSequence::RefreshFreezeBlockEffect() {
  Parts().board.ShowFreezeEffect();
  Parts().slots.ShowFreezeEffect();
}

}  // namespace tavinore
