/*
 * Plants the wheel's marker on a block, opens the dialog when that block is cleared, and runs the
 * button and its countdown while the lucky time lasts. CheckSurpriseCreate and CheckSurpriseGet
 * follow a move; the second starts Open, which holds _opening until the dialog has been shown. The
 * planted cell lives in the wheel's manager, while the flag that one was planted is part of the
 * game record.
 */
#include "play/board/SurpriseTrigger.h"

#include <algorithm>

#include "app/language/LanguageManager.h"
#include "app/utils/TimeUtils.h"
#include "engine/guide/GuideManager.h"
#include "framework/LogManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "home/lucky/UISurpriseLucky.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr Seconds kBeforeDialog = 1s;
constexpr Seconds kHalfTurn = 3s;
constexpr Seconds kBetweenTurns = 500ms;
constexpr int kTimeLeftText = 100269;
constexpr const char* kCountdownTimer = "game_luckytime";
constexpr const char* kSpinTimer = "game_luckyAni";

SurpriseLuckyManager& Wheel() {
  return SurpriseLuckyManager::Instance();
}

}  // namespace

SurpriseTrigger::SurpriseTrigger(BoardScreen& screen) : BoardPart(screen) {
  GuiExtension::AddClickEvent(btn_lucky, [this] { OnBtnLucky(); });
}

void SurpriseTrigger::OnBtnLucky() {
  if (Screen().CheckGame() && !GuideManager::Instance().InAllGuide())
    UIManager::Instance().ShowUI<UISurpriseLucky>();
}

bool SurpriseTrigger::IsQuiet() const {
  return Screen().Phase() != GameState::Wait_Start && !GuideManager::Instance().InAllGuide() &&
         !Data().inFreeze;
}

void SurpriseTrigger::CheckSurpriseCreate() {
  // The step is counted before the tests, so moves during a guide or a freeze count too.
  Wheel().AddStep();
  if (!IsQuiet() || !Screen().MayPlantWheel() || Data().surpriseLucky || !Wheel().CanTrigger()) return;
  const std::optional<Block> cell = Logic().GetRandomExistBlock();
  // A board without blocks has no place for the marker. The flag stays unset, and a later move can
  // try again.
  if (!cell) return;
  // Nothing here takes the flag back, not even the collection, so it bars a second planting in the
  // same game record.
  Data().surpriseLucky = true;
  Logic().SaveGameData();
  Wheel().surpriseBlock = cell;
  Parts().board.ShowWheelMarker(*cell, true);
  LogManager::Instance().Log("Trigger SurpriseLucky");
}

void SurpriseTrigger::CheckSurpriseGet(const std::vector<Block>& blockList) {
  const std::optional<Block> planted = Wheel().surpriseBlock;
  if (!IsQuiet() || !planted || std::ranges::count(blockList, *planted) == 0) return;
  // Forgotten before the dialog opens, so that clearing the same cell again does not open it
  // twice.
  Wheel().surpriseBlock.reset();
  Parts().board.ShowWheelMarker(*planted, false);
  Run(Open());
}

Task<> SurpriseTrigger::Open() {
  // Raised before the first wait, so IsOpening already holds during the second before the dialog.
  _opening = true;
  Parts().slots.CancelDrag();
  co_await Delay(kBeforeDialog);
  // The same move may have led to a revive or another dialog, and the wheel waits until these are
  // over.
  co_await WaitUntil([this] {
    return Screen().Phase() != GameState::Wait_Revive && !Parts().gameOver.IsReviving() && !IsDialogShown();
  });
  co_await UIManager::Instance().ShowUI<UISurpriseLucky>();
  Wheel().Trigger();
  // Comes after Trigger, because it asks the wheel whether a lucky time is running.
  UpdateSurpriseLucky();
  // Lowered before the screen is told that play goes on, so that it no longer finds an opening
  // under way.
  _opening = false;
  Screen().OnPlayResumed();
}

void SurpriseTrigger::UpdateSurpriseLucky() {
  const bool open = Wheel().ExistLuckyTime();
  go_lucky->SetActive(open);
  if (open) {
    OnLuckyAni();
    TimerManager::Instance().Add(kCountdownTimer, 1s, [this] { UpdateLuckyTime(); }, TimerManager::kRepeat);
    // The timer first ticks after a second, so the text is set once by hand.
    UpdateLuckyTime();
  } else {
    // The spin is either in a turn or in the pause between two, so both the tween and its timer
    // have to go.
    btn_lucky->KillTweens();
    TimerManager::Instance().Remove(kSpinTimer);
    TimerManager::Instance().Remove(kCountdownTimer);
  }
}

void SurpriseTrigger::UpdateLuckyTime() {
  if (!Wheel().ExistLuckyTime()) {
    // The time is up: this call finds the wheel closed, hides the button and removes the timers,
    // the running countdown included.
    UpdateSurpriseLucky();
    return;
  }
  const TimeUtils::TimeParts left(TimeUtils::GetDiffTimeSpan(Wheel().GetLuckyInfo().endTime));
  txt_luckyTime->SetText(
      Localized(kTimeLeftText, TimeUtils::TwoDigits(left.minutes), TimeUtils::TwoDigits(left.seconds)));
}

void SurpriseTrigger::OnLuckyAni() {
  // Half a turn takes 3 s and is followed by a pause of 0.5 s, after which the method calls itself
  // again through the timer. On a hidden screen the chain ends, and UpdateSurpriseLucky has to
  // start it anew.
  btn_lucky->RotateBy(-180, kHalfTurn).OnComplete([this] {
    // The other mode's screen shares the timer's name.
    if (Screen().IsShown())
      TimerManager::Instance().Add(kSpinTimer, kBetweenTurns, [this] { OnLuckyAni(); }, 1);
  });
}

}  // namespace tavinore
