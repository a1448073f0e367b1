/*
 * Takes a released group through its whole move. Place changes the record at once; Play then shows
 * the landing, the clear, the copy and the energy, refills the slots and runs the end test. A
 * running Play keeps its drop in _inProgress until those rewards are in, and IsBusy reads that
 * list. Settle applies to the record what such drops still owe, and FinishInterrupted runs the
 * closing steps for a resumed game.
 */
#include "play/board/MoveSequence.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "engine/board/GameAlgorithm.h"
#include "framework/LogManager.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr int kFlashFrames = 5;

}  // namespace

void MoveSequence::OnBlockDown(const BlockList& group) {
  Parts().preview.PreviewRestore();
  if (group.blocks.empty()) return;
  if (std::optional<Drop> drop = Logic().Place(group)) {
    Run(Play(std::move(*drop)));
  } else {
    LogManager::Instance().Log("OnBlockDown _algorithm.Down Error");
  }
}

Task<> MoveSequence::Play(Drop drop) {
  BoardParts& parts = Parts();
  const BlockList& group = drop.group;
  const bool copy = !drop.copyProps.empty();
  // A copy goes into a list, whose iterators stay valid while overlapping moves add and erase
  // their own entries.
  const auto entry = _inProgress.insert(_inProgress.end(), drop);

  PlaySound(MusicConfig::Audio_Put_Success);
  parts.score.CountUp();
  if (copy) {
    parts.slots.HoldForCopy(group);
  } else {
    parts.slots.Remove(group.index);
  }
  parts.energy.UpdateEnergyIcon(GameEnergyState::Down);
  for (const Block cell : group.blocks) {
    parts.props.HideGameItem(cell);
    parts.board.Land(cell);
  }
  parts.board.Repaint();

  // A drop with a clear waits here for its effects. One without updates the combo badge at once,
  // unless it fell in a freeze.
  if (drop.clear) {
    co_await OnClear(*drop.clear, group.color, parts.board.GetShowWorldPos(group.blocks, drop.lines));
  } else if (!drop.inFreeze) {
    parts.score.UpdateCombo();
  }
  if (copy) parts.slots.GetCopyItem(group.index);
  if (const int energy = BoardProps::SumOf(drop.energyProps); energy > 0) {
    co_await parts.energy.AddEnergyByGet(energy, parts.board.GetMapItemPos(drop.energyProps.front().block));
  }

  // The rewards are in, so IsBusy stops counting this move, though the refill and the end test are
  // still to come.
  _inProgress.erase(entry);
  parts.freeze.CheckFreeze(!drop.inFreeze);
  // When the screen takes over, no refill, end test or surprise check follows.
  if (Screen().TakesOverAfterMove()) co_return;
  if (copy) parts.slots.FillAround(group.index);
  // The refill comes before the end test, which has to judge the new groups too.
  parts.slots.CheckCreateNewBlock();
  parts.slots.CheckBlockVisible();
  co_await parts.gameOver.CheckDie(!drop.lines.empty());
  parts.surprise.CheckSurpriseCreate();
  parts.surprise.CheckSurpriseGet(CellsOf(drop.lines));
}

Task<> MoveSequence::OnClear(LineClear clear, int color, Vec2 position) {
  BoardParts& parts = Parts();
  for (const Block cell : CellsOf(clear.lines)) parts.board.Linger(cell, color);
  co_await DelayFrame(kFlashFrames);
  for (const BlockClear& line : clear.lines) {
    for (const Block cell : line.blocks) parts.board.Release(cell);
    parts.effects.PlayClearAni(line, color);
  }
  co_await parts.effects.ShowComboScoreText(clear, position);
}

void MoveSequence::Settle() {
  Parts().freeze.DoFreezeStep();
  // The freeze that an unfinished drop, or a card's energy on its way, would have started at its end.
  if (Logic().FreezeOwed()) Logic().StartFreeze();
  // The exchange empties the list first, so a second call finds no copies left to fill.
  for (const Drop& drop : std::exchange(_inProgress, {})) {
    if (!drop.copyProps.empty()) Logic().FillAroundReturned(drop.group.index);
  }
}

Task<> MoveSequence::FinishInterrupted() {
  BoardParts& parts = Parts();
  const GameAlgorithm& board = GameAlgorithm::Instance();
  // During a freeze full lines are not looked for, and no freeze score results.
  const std::vector<Block> full = Data().inFreeze ? std::vector<Block>() : CellsOf(board.CanClear());
  if (!full.empty()) {
    const auto isFrozen = [&board](Block cell) { return board.CheckColor(cell, BlockColor::Freeze); };
    parts.freeze.ResultFreezeScore(std::ranges::any_of(full, isFrozen));
  }
  parts.slots.CheckCreateNewBlock();
  parts.slots.CheckBlockVisible();
  co_await parts.gameOver.CheckDie(false);
  Screen().OnPlayResumed();
}

}  // namespace tavinore
