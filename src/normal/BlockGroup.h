#pragma once

#include "engine/view/DraggableGroup.h"

namespace tavinore {

class GuideSteps;

// A group of the normal game. In the main guide it pulses in its slot and lands only on the step's cells, and
// lifting it ends the freeze lesson.
class BlockGroup : public DraggableGroup {
 public:
  BlockGroup(GroupHost& game, const BlockGroupCacheItem& item, const Shape& shape, GuideSteps& guide)
      : DraggableGroup(game, item, shape), _guide(guide) {}

 private:
  bool CanCarry() const override;
  bool CanPreview(const std::vector<Block>& cells) const override;
  void OnLift() override;
  void OnReturn() override;

  GuideSteps& _guide;
};

}  // namespace tavinore
