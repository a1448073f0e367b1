/*
 * Changes the look of nodes that the caller passes in, by swapping materials or starting tweens.
 * It keeps no state, so the material changes are undone by a call with the opposite flag.
 */
#include "services/effects/EffectHelperManager.h"

#include "platform/ui/Text.h"

namespace tavinore {

void EffectHelperManager::SetImgGray(const Ref<Image>& img, bool gray) {
  img->SetMaterial(gray ? Material::Gray : Material::Default);
}

void EffectHelperManager::SetUIGray(const Ref<Node>& obj, bool gray) {
  // Text is tested first, so it keeps the default material and shows the state in its outline
  // alone.
  if (auto* text = dynamic_cast<Text*>(obj.Get())) {
    text->SetMaterial(Material::Default);
    text->SetColor(Color::Parse("#FFFFFF"));
    text->SetOutlineColor(Color::Parse(gray ? "#474747" : "#117E0E"));
  } else if (auto* graphic = dynamic_cast<Graphic*>(obj.Get())) {
    graphic->SetMaterial(gray ? Material::Gray : Material::Default);
  }
  for (const Ref<Node>& child : obj->Children()) {
    // An inactive child is skipped with everything below it and keeps the look it had.
    if (child->IsActive()) SetUIGray(child, gray);
  }
}

void EffectHelperManager::SetImageGlow(const Ref<Image>& img, bool brighten) {
  img->SetMaterial(brighten ? Material::Glow : Material::Default);
}

void EffectHelperManager::TurnHalo(const Ref<Node>& halo) {
  constexpr Seconds kTurn = 30s;
  halo->RotateBy(-360, kTurn).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Incremental);
}

Seconds EffectHelperManager::Pulse(const Ref<Node>& icon) {
  constexpr float kScale = 1.2F;
  constexpr Seconds kHalf = 100ms;
  icon->Scale(kScale, kHalf).Then(1, kHalf);
  // 100 ms up and 100 ms down make 200 ms, returned at once while the tween still runs.
  return 2 * kHalf;
}

}  // namespace tavinore
