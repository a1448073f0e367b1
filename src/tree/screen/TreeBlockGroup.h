#pragma once

#include "engine/view/DraggableGroup.h"
#include "tree/game/TreeCardManager.h"

namespace tavinore {

// A group of the tree game: it is neither lifted nor dropped while a card choice is pending.
class TreeBlockGroup : public DraggableGroup {
 public:
  using DraggableGroup::DraggableGroup;

 private:
  bool CanLift() const override { return !TreeCardManager::Instance().CanOpenCard(); }
  bool CanDrop(const std::vector<Block>& /*cells*/) const override { return CanLift(); }
};

}  // namespace tavinore
