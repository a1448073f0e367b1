/*
 * Switches two independent outlines of a cell. Each has its own state for hiding, None hides both,
 * and the path matters only to the two states that show one.
 */
#include "engine/view/UIEffectMapBlock.h"

namespace tavinore {

void UIEffectMapBlock::ShowEffect(GameMapItemState state, std::string_view path) {
  using enum GameMapItemState;
  if (state == PreviewClear || state == Tip) {
    const Ref<Image>& outline = state == Tip ? img_tip : img_previewEffect;
    outline->SetNativeSprite(path);
    outline->SetActive(true);
  }
  if (state == None || state == PreviewClear_None) img_previewEffect->SetActive(false);
  if (state == None || state == Tip_None) img_tip->SetActive(false);
}

}  // namespace tavinore
