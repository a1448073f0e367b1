/*
 * Keeps one draggable group for each slot, plus a separate ghost for a copy being previewed. New
 * deals come from the game logic and pass through Show, which replaces what the slot holds and
 * grows the group in. A ghost is an ordinary group with touch turned off, and that flag is what
 * tells a held slot from a playable one. Groups leave through Empty, so that they are recycled
 * before they are destroyed.
 */
#include "play/board/BlockSlots.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "engine/view/BlockGameConfig.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr Seconds kGrow = 300ms;
constexpr Seconds kGhostPulse = 250ms;
constexpr Seconds kGhostSettle = 50ms;
constexpr float kGhostAlpha = 0.5F;
constexpr float kGhostScale = 0.4F;

}  // namespace

// A slot held by a ghost reads as empty here, because the ghost's touch is off.
DraggableGroup* BlockSlots::GroupIn(int index) const {
  DraggableGroup* group = _select.at(index).get();
  return group && group->IsTouchEnabled() ? group : nullptr;
}

bool BlockSlots::IsDrag() const {
  return std::ranges::any_of(_select, [](const Slot& group) { return group && group->IsDragged(); });
}

void BlockSlots::CancelDrag() {
  for (const Slot& group : _select) {
    if (group) group->CancelDrag();
  }
}

// A refresh during a freeze keeps the refresh sound, although ShowNewBlockCreateEffect then picks
// the freeze effect.
void BlockSlots::CreateNewBlock(bool refresh) {
  ClearBlock();
  Show(Logic().CreateBlockGroupList(refresh), refresh);
  if (refresh) {
    PlaySound(MusicConfig::Audio_Refresh);
  } else if (Data().inFreeze) {
    PlaySound(MusicConfig::Audio_DiamondRefresh);
  }
}

void BlockSlots::CheckCreateNewBlock() {
  if (Logic().GetRemainBlockCnt() == 0) CreateNewBlock(false);
}

void BlockSlots::FillAround(int slot) {
  const std::vector<BlockGroupCacheItem> dealt = Logic().FillAroundReturned(slot);
  if (dealt.empty()) return;
  Show(dealt, false);
  if (Data().inFreeze) PlaySound(MusicConfig::Audio_DiamondRefresh);
}

void BlockSlots::ShowWaitingGroups() {
  Show(Data().blockGroupItems, false);
}

void BlockSlots::Show(const std::vector<BlockGroupCacheItem>& groups, bool refresh) {
  for (const BlockGroupCacheItem& item : groups) {
    ShowNewBlockCreateEffect(refresh, Holder(false, item.index)->WorldPosition());
    // Overwriting the slot would destroy the old group without recycling it.
    Remove(item.index);
    _select[item.index] = Screen().MakeGroup(item);
    _select[item.index]->Root()->Scale(DraggableGroup::kRestScale, kGrow).From(0);
  }
}

void BlockSlots::ShowNewBlockCreateEffect(bool refresh, Vec2 position) {
  if (Data().inFreeze) {
    Parts().effects.Play(BlockGameConfig::BlockFreezeCreateAnimationPrefab, position);
  } else if (refresh) {
    Parts().effects.Play(BlockGameConfig::BlockNormalCreateAnimationPrefab, position);
  }
}

void BlockSlots::CheckBlockVisible() {
  for (const Slot& group : _select) {
    if (group) group->ShowVisible();
  }
}

void BlockSlots::ShowFreezeEffect() {
  for (const Slot& group : _select) {
    if (group) group->ShowFreezeEffect();
  }
}

void BlockSlots::Empty(Slot& slot) {
  // The slot is already null while Recycle runs, and the group is destroyed at the end of the
  // statement. An empty slot is left alone.
  if (slot) std::exchange(slot, nullptr)->Recycle();
}

void BlockSlots::Remove(int index) {
  Empty(_select.at(index));
}

void BlockSlots::ClearBlock() {
  for (Slot& slot : _select) Empty(slot);
  ClearCopyPreviewBlock();
}

BlockSlots::Slot BlockSlots::CreatePreviewCopyBlockLoadAsset(const BlockList& group) {
  Slot ghost = Screen().MakeGroup({group.id, group.color, group.index});
  ghost->EnableTouch(false);
  ghost->UpdateAlpha(kGhostAlpha);
  ghost->Root()
      ->Scale(DraggableGroup::kRestScale, kGhostPulse)
      .From(kGhostScale)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo);
  return ghost;
}

void BlockSlots::PreviewCopy(const BlockList& group) {
  // Repeated calls during one drag keep the first ghost, so its pulse does not restart.
  if (!_copySelect) _copySelect = CreatePreviewCopyBlockLoadAsset(group);
}

void BlockSlots::ClearCopyPreviewBlock() {
  Empty(_copySelect);
}

// This ghost lives in the slot itself and not in _copySelect, so ClearCopyPreviewBlock does not
// touch it.
void BlockSlots::HoldForCopy(const BlockList& group) {
  Remove(group.index);
  _select[group.index] = CreatePreviewCopyBlockLoadAsset(group);
}

void BlockSlots::GetCopyItem(int index) {
  DraggableGroup* group = _select.at(index).get();
  // A refresh may have dealt over the ghost in the meantime.
  if (!group || group->IsTouchEnabled()) return;
  // From here GroupIn returns the group, and the player can pick it up.
  group->EnableTouch(true);
  group->UpdateAlpha(1);
  group->Root()->Scale(DraggableGroup::kRestScale, kGhostSettle).SetEase(Ease::Linear);
  PlaySound(MusicConfig::Audio_BlockCopy);
  Parts().effects.Play(BlockGameConfig::BlockCopyCreateAnimationPrefab, group->Root()->WorldPosition());
}

}  // namespace tavinore
