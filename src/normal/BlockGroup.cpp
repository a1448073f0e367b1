#include "normal/BlockGroup.h"

#include "engine/guide/GuideManager.h"
#include "normal/guide/GuideSteps.h"

namespace tavinore {

// A lesson that starts in the middle of a drag waits for the next lift.
bool BlockGroup::CanCarry() const {
  return !GuideManager::Instance().InFreezeGuide();
}

bool BlockGroup::CanPreview(const std::vector<Block>& cells) const {
  const GuideManager& guide = GuideManager::Instance();
  return !guide.InGuide() || guide.CheckGuideTargetPos(cells);
}

void BlockGroup::OnLift() {
  _guide.HideGuide();
  GuideManager::Instance().NextFreezeGuide();
}

void BlockGroup::OnReturn() {
  if (GuideManager::Instance().InGuide()) _guide.ShowGuide();
}

}  // namespace tavinore
