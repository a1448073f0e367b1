/*
 * Carries a block group from its slot to the board under the player's finger. A lift sets `_drag`
 * and moves the view to the carrying point, each move looks up the cells below and announces them
 * when they change, and a release or a cancelled drag ends in Release, which reports the drop. A
 * refused group first goes back to its slot. The host is asked again at each step whether play may
 * go on, because that can change during a drag.
 */
#include "engine/view/DraggableGroup.h"

#include <fmt/core.h>

#include "app/GameEvents.h"
#include "app/config/MusicConfig.h"
#include "app/utils/StringUtils.h"
#include "engine/board/GameAlgorithm.h"
#include "framework/FrameworkConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/ViewExtensions.h"
#include "platform/scene/Scene.h"

namespace tavinore {
namespace {

// Above the finger, where it can be seen.
constexpr Vec2 kLift{0, 200};
constexpr Seconds kFlyBack = 140ms;

// Board cells are tagged, and named "ROW_COLUMN".
std::optional<Block> CanTouchItem(Vec2 worldPos) {
  // The ray hits a child of the cell, so tag and name are read from the parent. The first tagged
  // one wins: "3_5" gives row 3, column 5.
  for (const Ref<Node>& hit : Scene::Raycast(Scene::WorldToScreen(worldPos))) {
    const Ref<Node> cell = hit->Parent();
    if (cell->Tag() != TagConfig::Touch) continue;
    return Block{StringExtension::GetFirstId(cell->Name(), '_'),
                 StringExtension::GetSecondId(cell->Name(), '_')};
  }
  return std::nullopt;
}

}  // namespace

// The shape is kept by reference and must outlive the group. Its first offset must belong to the
// prefab's first block, because CellsUnder pairs the two.
DraggableGroup::DraggableGroup(GroupHost& game, const BlockGroupCacheItem& item, const Shape& shape)
    : _game(game),
      _item(item),
      _shape(shape),
      _name(fmt::format("Assets/AssetPackage/Game/Game/Prefab/NewBlock_{0}.prefab", item.id)),
      _root(ResManager::Instance().Spawn(_name, game.GetBlockGroupTrans(false, item.index))) {
  for (const Ref<Node>& cell : _blocksRoot->Children()) _blockList.emplace_back(cell);
  // A pooled view can still have the offset, scale or tween of its last flight.
  SetFlight({}, 1);
  ShowGuide(false);
  ShowShadow(true);
  ShowVisible();
  EnableTouch(true);
}

void DraggableGroup::EnableTouch(bool enable) {
  if (enable) {
    // The handlers hold a plain `this`, so they must be cleared before the object dies, as Recycle
    // does.
    _root->SetPointerHandlers({.down = [this](const PointerEvent& pointer) { DealInitDrag(pointer); },
                               .drag = [this](const PointerEvent& pointer) { DealDrag(pointer); },
                               .up = [this](const PointerEvent&) { DealEndDrag(); }});
  } else {
    _root->ClearPointerHandlers();
  }
  _root->SetTouchable(enable);
}

bool DraggableGroup::CheckCanDown() const {
  return GameAlgorithm::Instance().CanDown(_shape, _game.InFreeze());
}

void DraggableGroup::ShowVisible() {
  const int color = CheckCanDown() ? _item.color : BlockColor::Gray;
  for (UIMapBlock& cell : _blockList) cell.UpdateColor(color, _game.InFreeze(), _alpha);
}

void DraggableGroup::UpdateAlpha(float alpha) {
  _alpha = alpha;
  for (UIMapBlock& cell : _blockList) cell.UpdateAlpha(alpha);
}

void DraggableGroup::ShowFreezeEffect() {
  for (UIMapBlock& cell : _blockList) cell.ShowFreezeEffect();
}

void DraggableGroup::Recycle() {
  EnableTouch(false);
  // The default arguments also bring back full alpha and end a freeze look that came from the
  // mode.
  for (UIMapBlock& cell : _blockList) cell.UpdateColor(_item.color);
  PoolManager::Instance().PushSpare(_name, _root);
}

void DraggableGroup::DealInitDrag(const PointerEvent& pointer) {
  if (!_game.CheckGame() || !CanLift()) return;
  _drag = true;
  OnLift();
  _root->KillTweens();
  SetFlight({}, 1);
  TransformExtension::Reset(_root, _game.GetBlockGroupTrans(true, _item.index));
  _root->SetLocalPosition(kLift);
  ShowShadow(false);
  // Measured after the move to the carrying parent, whose space DealDrag uses too. Touched at (10,
  // 5), the difference is (-10, 195); a finger at (30, 5) then puts the group at (20, 200).
  _diffPos = kLift - _root->Parent()->WorldToLocal(pointer.worldPosition);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_Block_Move);
  _game.OnGroupLifted();

  const std::vector<Block> tip = ComputerTipDownPos();
  if (!tip.empty()) EventManager::Instance().DispatchEvent(Events::Tip_Block_Down, tip);
}

std::vector<Block> DraggableGroup::ComputerTipDownPos() const {
  const auto placements = GameAlgorithm::Instance().Algorithm_Placements(_shape);
  return placements.size() == 1 ? placements.front() : std::vector<Block>();
}

void DraggableGroup::DealDrag(const PointerEvent& pointer) {
  if (!_drag) return;
  if (!_game.CheckGame() || !CanCarry()) {
    CancelDrag();
    return;
  }
  _root->SetLocalPosition(_root->Parent()->WorldToLocal(pointer.worldPosition) + _diffPos);

  std::vector<Block> cells = CellsUnder();
  // Cells that may not be previewed count as none, so leaving a valid place sends one empty list,
  // and further moves over no valid place send nothing.
  if (!CanPreview(cells)) cells.clear();
  if (cells == _previewed) return;
  _previewed = cells;
  EventManager::Instance().DispatchEvent(Events::Preview_Block_Down, {ListOf(std::move(cells)), _item.index});
}

void DraggableGroup::DealEndDrag() {
  if (!_drag) return;
  std::vector<Block> cells = CellsUnder();
  if (!_game.CheckGame() || !CanDrop(cells)) cells.clear();
  Release(std::move(cells));
}

void DraggableGroup::CancelDrag() {
  if (_drag) Release({});
}

void DraggableGroup::Release(std::vector<Block> cells) {
  // Ended before the events go out, so that a listener that calls CancelDrag cannot release the
  // group a second time.
  _drag = false;
  _previewed.clear();
  if (cells.empty()) Return();
  // An accepted drop is the end of this object: nothing after the event may touch it.
  EventManager::Instance().DispatchEvent(Events::Block_Down, ListOf(std::move(cells)));
  EventManager::Instance().DispatchEvent(Events::Tip_Block_Down, {});
}

void DraggableGroup::Return() {
  // Read before Reset moves the root to the slot, as the flight starts from here.
  const Vec2 releasedAt = _root->WorldPosition();
  TransformExtension::Reset(_root, _game.GetBlockGroupTrans(false, _item.index));
  // The root shrinks to 0.5 at once, while the blocks start at 1 / 0.5 = 2, which cancels it, and
  // then shrink to 1 on the way.
  _root->SetLocalScale(kRestScale);
  // Only the blocks fly back: the slot takes the next touch at once.
  SetFlight(_root->WorldToLocal(releasedAt), 1 / kRestScale);
  // The shadow waits until the blocks have landed. The callback holds the node and not `this`, so
  // it does not depend on the group still being there.
  _blocksRoot->MoveLocal({}, kFlyBack).OnComplete([shadow = _shadowRoot] { shadow->SetActive(true); });
  _blocksRoot->Scale(1, kFlyBack);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_Put_Wrong);
  OnReturn();
}

void DraggableGroup::SetFlight(Vec2 offset, float scale) {
  // A running tween would carry on and overwrite the values set below.
  _blocksRoot->KillTweens();
  _blocksRoot->SetLocalPosition(offset);
  _blocksRoot->SetLocalScale(scale);
}

std::vector<Block> DraggableGroup::CellsUnder() const {
  // The other cells follow from the first, so that rounding on a cell's edge cannot bend the shape.
  const std::optional<Block> anchor = CanTouchItem(FirstCellPosition());
  if (!anchor) return {};
  // Steps back from the cell that was hit to the shape's origin: a hit at (4, 5) with a first
  // offset of (0, 1) gives (4, 4).
  const Block offset = _shape.Offsets().front();
  std::vector<Block> cells = _shape.CellsAt({anchor->row - offset.row, anchor->column - offset.column});
  for (const Block cell : cells) {
    if (!GameAlgorithm::Instance().CanDown(cell, _game.InFreeze())) return {};
  }
  return cells;
}

}  // namespace tavinore
