/*
 * Plays the screen's side of the guides: preset boards, the ghost that shows the move, the pulsing
 * group and the refresh button lent to the popup. Guide events from UIGame drive the steps, while
 * the lessons start as tasks that open the popup first. ShowGuide and HideGuide own the ghost and
 * the pulse timer together, and EndLessons brings everything back to rest.
 */
#include "normal/guide/GuideSteps.h"

#include "engine/board/GameAlgorithm.h"
#include "engine/guide/GuideManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "normal/guide/UIGameGuide.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr int kFramesBeforeGhost = 30;
constexpr Seconds kGlide = 3s;
constexpr float kGhostAlpha = 0.5F;
// Both the length of one pulse and the period of its timer: 300ms to kPulseScale and 300ms back,
// just as the next begins.
constexpr Seconds kPulse = 600ms;
constexpr float kPulseScale = 0.6F;
constexpr Seconds kPresetGrow = 250ms;
constexpr Seconds kBeforePropLesson = 500ms;
constexpr const char* kPulseTimer = "guide_ani";

GuideManager& Guide() {
  return GuideManager::Instance();
}

}  // namespace

void GuideSteps::OnGuideStep(const gameconf::GuideConfDefine* step) {
  if (step) {
    ShowMapGuide(*step);
  } else if (Guide().GetGuideState() == GuideState::Guide_5) {
    // The popup must be open by now. StartPropLesson sees to that by waiting for it before it
    // starts the guide.
    Parts().refresh.LendTo(UIManager::Instance().GetUIScript<UIGameGuide>()->GetEffectTransform());
  } else if (Guide().GetGuideState() == GuideState::Guide_End2) {
    Parts().refresh.TakeBack();
  }
}

void GuideSteps::ShowMapGuide(const gameconf::GuideConfDefine& step) {
  ShowMask(true);
  // The layout comes first, because both the repaint and the search for cells to grow read the
  // board it sets.
  GameAlgorithm::Instance().LayOut(step.Map);
  Parts().board.Repaint();
  // The first step's group is the new game's own deal. Later boards grow in as the last clear fades.
  if (Guide().GetGuideState() != GuideState::Guide_1) {
    Parts().slots.CreateNewBlock(false);
    for (const Block cell : kAllBlocks) {
      if (GameAlgorithm::Instance().CheckExistColor(cell)) Parts().board.Grow(cell, kPresetGrow, kPresetGrow);
    }
  }
  ShowGuide(kFramesBeforeGhost);
}

void GuideSteps::OnGuideSuccess() {
  ShowMask(false);
  Parts().slots.CheckCreateNewBlock();
}

void GuideSteps::ShowGuide(int framesBeforeGhost) {
  // Clears the previous ghost and timer, so repeated calls never leave two of either.
  HideGuide();
  _gliding.Start(ShowBlockGuide(framesBeforeGhost));
  TimerManager::Instance().Add(kPulseTimer, kPulse, [this] { Pulse(); }, TimerManager::kRepeat);
}

void GuideSteps::HideGuide() {
  // Cancelling comes first, so that a ShowBlockGuide still counting its frames cannot make a ghost
  // after this cleanup. Calling this with no ghost up is harmless.
  _gliding.Cancel();
  TimerManager::Instance().Remove(kPulseTimer);
  if (_guideBlock) std::exchange(_guideBlock, nullptr)->Recycle();
}

Task<> GuideSteps::ShowBlockGuide(int framesBefore) {
  co_await DelayFrame(framesBefore);
  // Read after the delay, so the ghost follows the step that is current by then.
  const gameconf::GuideConfDefine& step = Guide().GetNowConf();
  const BlockGroupItem group = GuideManager::GroupOf(step);
  _guideBlock = Screen().MakeGroup({group.id, group.color, GuideManager::kSlot});
  _guideBlock->EnableTouch(false);
  _guideBlock->ShowShadow(false);
  _guideBlock->UpdateAlpha(kGhostAlpha);
  _guideBlock->ShowGuide(true);
  const Vec2 target{static_cast<float>(step.GuideTargetPosX), static_cast<float>(step.GuideTargetPosY)};
  // The glide has no end of its own; the ghost stays until HideGuide recycles it.
  _guideBlock->Root()->MoveLocal(target, kGlide).SetEase(Ease::OutQuart).SetLoops(kForever);
}

void GuideSteps::Pulse() {
  const DraggableGroup* group = Parts().slots.GroupIn(GuideManager::kSlot);
  // The slot is empty once its group has been played.
  if (!group) return;
  group->Root()
      ->Scale(kPulseScale, kPulse / 2)
      .Then(DraggableGroup::kRestScale, kPulse / 2)
      .SetEase(Ease::Linear);
}

Task<> GuideSteps::StartPropLesson() {
  co_await Delay(kBeforePropLesson);
  // The popup listens from its OnInit, so it has to be up before the guide starts and sends the
  // first step.
  co_await UIManager::Instance().ShowUI<UIGameGuide>();
  Screen().SetPhase(GameState::InGame);
  Guide().StartPropGuide();
}

Task<> GuideSteps::StartFreezeLesson() {
  co_await UIManager::Instance().ShowUI<UIGameGuide>();
  Guide().StartFreezeGuide();
}

void GuideSteps::EndLessons() {
  while (Guide().InGuide()) Guide().NextGuide();
  // Comes after the loop, since a step passed on the way may have put up a ghost again.
  HideGuide();
  Guide().NextFreezeGuide();
  while (Guide().InPropGuide()) Guide().NextPropGuide();
  UIManager::Instance().HideUI<UIGameGuide>();
  Parts().refresh.TakeBack();
  ShowMask(false);
}

}  // namespace tavinore
