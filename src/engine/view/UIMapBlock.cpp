/*
 * Draws one cell from its colour, alpha and freeze state. UpdateColor is the main way in and
 * passes through UpdateAlpha and DealFreeze, while the freeze animation is spawned on demand and
 * goes back to the pool when the cell thaws.
 */
#include "engine/view/UIMapBlock.h"

#include <fmt/core.h>

#include "engine/board/Block.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/ViewExtensions.h"
#include "platform/skeleton/Skeleton.h"

namespace tavinore {
void UIMapBlock::UpdateColor(int color, bool isFreeze, float alpha) {
  if (color < BlockColor::None || color >= BlockColor::Max) return;
  // The sprite is set only when the colour changes. `_color` starts at -1, outside the accepted
  // range, so the first valid colour always sets it. It must be stored before UpdateAlpha, which
  // reads it.
  if (std::exchange(_color, color) != color) {
    img_item->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/Game/Image/fangkuai{0}.png", color));
  }
  UpdateAlpha(alpha);
  DealFreeze(isFreeze || color == BlockColor::Freeze);
}

void UIMapBlock::UpdateAlpha(float alpha) {
  // An empty cell stays in place to be found by touch, but costs no drawing.
  img_item->SetAlpha(_color == BlockColor::None ? 0 : alpha);
  img_freeze->SetAlpha(alpha);
}

void UIMapBlock::DealFreeze(bool isFreeze) {
  img_freeze->SetActive(isFreeze);
  // The exchange empties `_freezeSp` as the node is handed over, so it cannot be pushed twice and
  // the next glint spawns another.
  if (isFreeze || !_freezeSp) return;
  PoolManager::Instance().PushObject(BlockGameConfig::BlockFreezeIdleAnimationPrefab,
                                     std::exchange(_freezeSp, {}));
}

void UIMapBlock::ShowFreezeEffect() {
  if (!img_freeze->IsActive()) return;
  if (!_freezeSp)
    _freezeSp = ResManager::Instance().Spawn(BlockGameConfig::BlockFreezeIdleAnimationPrefab, img_freeze);
  _freezeSp->FindFirst<Skeleton>()->Play("show1");
}

void UIMapBlock::ShowPreviewEffect(std::string_view path) {
  img_previewEffect->SetNativeSprite(path);
  img_previewEffect->SetActive(true);
}

void UIMapBlock::DownReset() {
  UpdateAlpha(1);
  img_previewEffect->SetActive(false);
}

void UIMapBlock::ShowProp(bool show) {
  if (!show) {
    TransformExtension::RemoveAllChildren(go_prop);
  } else if (go_prop->ChildCount() == 0) {
    const Ref<Node> marker = ResManager::Instance().Spawn(BlockGameConfig::GameLuckyPrefab, go_prop);
    marker->FindFirst<Skeleton>()->PlayThenLoop("show", "show2");
  }
}

}  // namespace tavinore
