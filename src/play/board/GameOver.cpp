/*
 * Finds out whether the player is stuck, and then offers a revive or ends the game. CheckDie moves
 * the screen's phase from InGame through Wait_Animation to Wait_Revive, or hands over to GameEnd.
 * Revive empties part of the board, returns to InGame and runs CheckDie again. In both endings the
 * game's data is changed first, and the animation only catches up with it through the lingering
 * cells of BoardView.
 */
#include "play/board/GameOver.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "app/utils/RandUtils.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/UIManager.h"
#include "platform/particles/Particles.h"
#include "play/board/BoardParts.h"
#include "play/popups/UIGameDie.h"
#include "services/effects/EffectCallback.h"

namespace tavinore {
namespace {

constexpr int kFramesAfterEffect = 30;
constexpr int kFramesBeforeOffer = 15;
constexpr Seconds kFuse = 2167ms;
constexpr float kBurstScale = 15;
constexpr Seconds kReviveRingStep = 200ms;
constexpr int kFramesBeforeFilling = 15;
constexpr Seconds kEndRingStep = 300ms;
constexpr int kFramesBeforeResult = 45;

// 0 for the cells on the board's edge, 3 for the four in its middle.
int DepthOf(Block cell) {
  // The distance to the nearest edge: row 2, column 5 on a board of 8 gives min(2, 5, 5, 2) = 2.
  return std::min({cell.row, cell.column, kBoardSize - 1 - cell.row, kBoardSize - 1 - cell.column});
}

}  // namespace

Task<> GameOver::CheckDie(bool pause) {
  BoardScreen& screen = Screen();
  // Of moves that overlap, the last to finish decides.
  if (screen.Phase() != GameState::InGame || Data().inFreeze || Parts().move.IsBusy() ||
      screen.PostponesEndTest())
    co_return;
  if (Logic().AnyGroupFits()) co_return;

  // Leaving InGame before the first wait stops the player from moving, and makes any other
  // CheckDie return at its first test.
  screen.SetPhase(GameState::Wait_Animation);
  if (pause) co_await DelayFrame(kFramesAfterEffect);
  co_await UntilUndisturbed();
  // A mode that takes over finds the phase at Wait_Animation and has to move it on itself.
  if (screen.TakesOverWhenStuck()) co_return;
  if (!Logic().CanShowVideoAd()) {
    GameEnd();
    co_return;
  }

  screen.SetPhase(GameState::Wait_Revive);
  co_await DelayFrame(kFramesBeforeOffer);
  // Waits again, because a dialog may have opened during the frames just passed.
  co_await UntilUndisturbed();
  co_await UIManager::Instance().ShowUI<UIGameDie>(screen.Mode());
}

// The revive's countdown must not run out, nor the game end, behind the pause dialog or the surprise wheel.
Wait GameOver::UntilUndisturbed() const {
  return WaitUntil([this] {
    // An opening wheel holds up the first wait in CheckDie, but not the second, where the phase is
    // already Wait_Revive. A dialog holds up both.
    const bool wheelIsNext = Parts().surprise.IsOpening() && Screen().Phase() != GameState::Wait_Revive;
    return !wheelIsNext && !IsDialogShown();
  });
}

Task<> GameOver::Revive() {
  Logic().UsePropSuccess(PropId::BooomPropId);
  Screen().SetPhase(GameState::Wait_Animation);
  _reviving = true;
  co_await ReviveBooom();
  _reviving = false;
  // CheckDie gives up unless the phase is InGame, so this must come before the test below, which
  // is repeated in case no group fits even now.
  Screen().SetPhase(GameState::InGame);
  Parts().slots.CheckBlockVisible();
  Screen().OnPlayResumed();
  co_await CheckDie(true);
}

Task<> GameOver::ReviveBooom() {
  BoardParts& parts = Parts();
  // The revive has been paid for, so the board is emptied and saved now, and the screen follows.
  const std::vector<Block> blast = GameLogic::ReviveCells();
  // Has to precede ClearCells, since it copies the colours that are about to go.
  parts.board.LingerAsTheyAre(blast);
  Logic().ClearCells(blast);

  parts.effects.Play(BlockGameConfig::GameBoomPrefab, parts.board.Center());
  co_await Delay(kFuse);
  CreateBooomEffect();
  parts.surprise.CheckSurpriseGet(blast);
  // Goes from the middle outwards, one ring a step. The cells must come with the deepest first and
  // the shallowest last, and there must be at least one: a front of depth 3 and a back of depth 1
  // give three steps of 200 ms. In the opposite order the loop would not run, and the blocks would
  // go on lingering.
  for (int depth = DepthOf(blast.front()); depth >= DepthOf(blast.back()); --depth) {
    for (const Block cell : blast) {
      if (DepthOf(cell) == depth) CreateBooom(cell);
    }
    co_await Delay(kReviveRingStep);
  }
}

// The board has already lost this cell, so releasing it uncovers an empty one.
void GameOver::CreateBooom(Block cell) {
  Parts().effects.Play(BlockGameConfig::BlockClearPrefab, Parts().board.GetMapItemPos(cell), "boom_show");
  Parts().board.Release(cell);
}

void GameOver::CreateBooomEffect() {
  PlaySound(MusicConfig::Audio_Booom);
  const Ref<Node> burst =
      ResManager::Instance().Spawn(BlockGameConfig::GameBooomPrefab, Parts().effects.Layer());
  burst->SetWorldPosition(Parts().board.Center());
  burst->SetLocalScale(kBurstScale);
  for (const Ref<Node>& child : burst->Children()) child->SetLocalScale(kBurstScale);
  EffectCallback::Attach(burst, BlockGameConfig::GameBooomPrefab);
  burst->FindFirst<Particles>()->Play();
}

void GameOver::GameEnd() {
  if (!Data().start) return;
  Screen().SetPhase(GameState::Wait_Start);
  // Settling pays what unfinished moves have earned, so it comes before the score is counted up
  // and the game is closed. It also cancels their tasks, so the end animation is started after it.
  Screen().SettleMoves();
  Parts().score.CountUp();
  Logic().GameEnd(true);
  Run(ShowEndGameAnimation());
}

Task<> GameOver::ShowEndGameAnimation() {
  co_await DelayFrame(kFramesBeforeFilling);
  PlaySound(MusicConfig::Audio_GameEnd);
  Parts().props.ClearGameItems();
  // From the outermost ring in. A corner lies on two sides of its ring, so it is filled twice over.
  for (int ring = 0; ring < kBoardSize / 2; ++ring) {
    // Ring 1 on a board of 8 has last = 6, so each of its sides runs from 1 to 6. The four rings
    // take 1.2 seconds.
    const int last = kBoardSize - 1 - ring;
    for (int along = ring; along <= last; ++along) {
      ShowEndMap({ring, along});
      ShowEndMap({last, along});
      ShowEndMap({along, ring});
      ShowEndMap({along, last});
    }
    co_await Delay(kEndRingStep);
  }
  co_await DelayFrame(kFramesBeforeResult);
  Screen().ShowResult();
}

// Fills only cells that are empty on the board, and only on screen, as a lingering colour. The
// board stays as it was, so the second call for a corner passes the test too, picks a new colour
// and starts the growth over. Growth lasts as long as the wait between rings, so a ring is full
// size when the next begins.
void GameOver::ShowEndMap(Block cell) {
  if (GameAlgorithm::Instance().CheckExistColor(cell)) return;
  Parts().board.Linger(cell, RandUtils::GetRandomInt(BlockColor::Green, BlockColor::Yellow));
  Parts().board.Grow(cell, kEndRingStep);
}

}  // namespace tavinore
