/*
 * Spawns a prop's view and drives its animation: "show" runs once and leads to "show2", a preview
 * loops "show3", and the end of the preview plays "show2" again.
 */
#include "engine/view/GamePropItem.h"

#include "engine/view/BlockGameConfig.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "platform/ui/Text.h"

namespace tavinore {

GamePropItem::GamePropItem(const BlockGameItem& item, const Ref<Node>& parent, Vec2 position)
    : _path(item.type == BlockGameItemType::Copy ? BlockGameConfig::CopyItemPrefab
                                                 : BlockGameConfig::EnergyItemPrefab),
      _root(ResManager::Instance().Spawn(_path, parent)),
      _sp(_root->FindFirst<Skeleton>()) {
  _root->SetWorldPosition(position);
  if (item.type == BlockGameItemType::Energy) _root->FindFirst<Text>()->SetNumber(item.value);
  _sp->OnComplete([sp = _sp](const Clip& clip) {
    if (clip.Name() == "show") sp->Play("show2");
  });
  _sp->Play("show");
}

void GamePropItem::OnPreview() {
  // The exchange acts only on a change of state, so repeated calls during a drag do not restart
  // the loop.
  if (!std::exchange(_preview, true)) _sp->Loop("show3");
}

void GamePropItem::OnIdle() {
  if (std::exchange(_preview, false)) _sp->Play("show2");
}

void GamePropItem::Recyle() const {
  // Must be the path it was spawned from, which is why the constructor keeps it.
  PoolManager::Instance().PushObject(_path, _root);
}

}  // namespace tavinore
