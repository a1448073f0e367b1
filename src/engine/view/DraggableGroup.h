#pragma once

#include <deque>
#include <string>

#include "engine/board/Shape.h"
#include "engine/logic/GameData.h"
#include "engine/view/UIMapBlock.h"

namespace tavinore {

// What a group asks of the game screen.
class GroupHost {
 public:
  virtual bool CheckGame() const = 0;  // Whether the player may move.
  virtual bool InFreeze() const = 0;
  // The slot's resting point, or the point under which its group is carried.
  virtual Ref<Node> GetBlockGroupTrans(bool active, int index) const = 0;
  virtual void OnGroupLifted() = 0;

 protected:
  ~GroupHost() = default;
};

// A group that waits in a slot, for the player to lift, drag and release. It turns the touch into three
// events: a hint at the lift, a preview whenever it comes over other cells, and the drop, without cells when
// it is refused. Each mode derives its own, to say when a drag or a drop is not allowed.
class DraggableGroup {
 public:
  static constexpr float kRestScale = 0.5F;

  DraggableGroup(GroupHost& game, const BlockGroupCacheItem& item, const Shape& shape);
  DraggableGroup(const DraggableGroup&) = delete;
  DraggableGroup& operator=(const DraggableGroup&) = delete;
  virtual ~DraggableGroup() = default;

  const Ref<Node>& Root() const { return _root; }
  const BlockGroupCacheItem& Item() const { return _item; }
  const Shape& Blocks() const { return _shape; }
  // Where the first cell of the shape is, in the world.
  Vec2 FirstCellPosition() const { return _blockList.front().Root()->WorldPosition(); }
  bool IsTouchEnabled() const { return _root->IsTouchable(); }
  bool IsDragged() const { return _drag; }

  void EnableTouch(bool enable);
  // Paints it in its colour, or grey when it can be dropped nowhere.
  void ShowVisible();
  void UpdateAlpha(float alpha);
  void ShowShadow(bool show) { _shadowRoot->SetActive(show); }
  void ShowGuide(bool show) { _guideTran->SetActive(show); }
  void ShowFreezeEffect();
  // Ends a drag as a refused drop.
  void CancelDrag();
  // The view returns to its pool; the object is of no further use.
  virtual void Recycle();

 protected:
  virtual bool CanLift() const { return true; }
  virtual bool CanCarry() const { return true; }
  virtual bool CanPreview(const std::vector<Block>& /*cells*/) const { return true; }
  virtual bool CanDrop(const std::vector<Block>& cells) const { return CanPreview(cells); }
  virtual void OnLift() {}
  virtual void OnReturn() {}

 private:
  void DealInitDrag(const PointerEvent& pointer);
  void DealDrag(const PointerEvent& pointer);
  void DealEndDrag();
  void Release(std::vector<Block> cells);
  void Return();
  void SetFlight(Vec2 offset, float scale);
  // Under the rules in force: in a freeze it may cover other blocks.
  bool CheckCanDown() const;
  // The hint: the cells of the one place where the group fits; none when there are more.
  std::vector<Block> ComputerTipDownPos() const;
  // The board cells under the group; none unless each can take a block.
  std::vector<Block> CellsUnder() const;
  BlockList ListOf(std::vector<Block> cells) const {
    return {_item.id, std::move(cells), _item.index, _item.color};
  }

  GroupHost& _game;
  BlockGroupCacheItem _item;
  const Shape& _shape;
  std::string _name;
  Ref<Node> _root;
  Ref<Node> _blocksRoot = _root->Find("blocks");
  Ref<Node> _shadowRoot = _root->Find("shadow");
  Ref<Node> _guideTran = _root->Find("@img_guide");
  std::deque<UIMapBlock> _blockList;
  float _alpha = 1;
  bool _drag = false;
  Vec2 _diffPos;  // From the finger to the group.
  std::vector<Block> _previewed;
};

}  // namespace tavinore
