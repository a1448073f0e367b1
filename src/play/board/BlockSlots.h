#pragma once

#include <array>
#include <memory>

#include "engine/view/DraggableGroup.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The three slots under the board. The record says which groups wait; this shows them.
class BlockSlots : public BoardPart {
 public:
  using BoardPart::BoardPart;

  Ref<Node> Holder(bool active, int index) const {
    return (active ? go_activePoint : go_createPoint)->Child(index);
  }
  // The group that the player can pick up there, if any.
  DraggableGroup* GroupIn(int index) const;
  bool IsDrag() const;
  void CancelDrag();

  // A new deal in place of whatever waits.
  void CreateNewBlock(bool refresh);
  // A new deal when every group has been used.
  void CheckCreateNewBlock();
  // Fills the free slots when a copy prop has returned the group in this one, and it is alone and fits
  // nowhere.
  void FillAround(int slot);
  void ShowWaitingGroups();
  // Greys the groups that fit nowhere.
  void CheckBlockVisible();
  void ShowFreezeEffect();
  void Remove(int index);
  void ClearBlock();

  // While a dragged group covers a copy prop, its ghost pulses in its slot.
  void PreviewCopy(const BlockList& group);
  void ClearCopyPreviewBlock();
  // After the drop the ghost holds the slot, until GetCopyItem makes it the group again.
  void HoldForCopy(const BlockList& group);
  void GetCopyItem(int index);

 private:
  using Slot = std::unique_ptr<DraggableGroup>;

  void Show(const std::vector<BlockGroupCacheItem>& groups, bool refresh);
  void ShowNewBlockCreateEffect(bool refresh, Vec2 position);
  Slot CreatePreviewCopyBlockLoadAsset(const BlockList& group);
  static void Empty(Slot& slot);

  std::array<Slot, kSlotCount> _select;
  Slot _copySelect;
  Ref<Node> go_createPoint = Find("@go_createPoint");
  Ref<Node> go_activePoint = Find("@go_activePoint");
};

}  // namespace tavinore
