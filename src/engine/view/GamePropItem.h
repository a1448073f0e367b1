#pragma once

#include "engine/logic/GameData.h"
#include "platform/skeleton/Skeleton.h"

namespace tavinore {

// The view of a copy or energy prop that lies on the board.
class GamePropItem {
 public:
  // Appears under the parent, at a world position.
  GamePropItem(const BlockGameItem& item, const Ref<Node>& parent, Vec2 position);

  // A dragged group covers it, or no longer does.
  void OnPreview();
  void OnIdle();
  void Recyle() const;

 private:
  std::string_view _path;
  Ref<Node> _root;
  Ref<Skeleton> _sp;
  bool _preview = false;
};

}  // namespace tavinore
