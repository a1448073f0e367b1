#pragma once

#include <string_view>

#include "framework/ui/CompBase.h"
#include "platform/ui/Image.h"

namespace tavinore {

enum class GameMapItemState { None, PreviewClear, PreviewClear_None, Tip, Tip_None };

// The outlines over one board cell: of a line that the dragged group would clear, and of the hint.
class UIEffectMapBlock : public CompBase {
 public:
  using CompBase::CompBase;

  void ShowEffect(GameMapItemState state, std::string_view path = {});

 private:
  Ref<Image> img_tip = Find<Image>("@img_tip");
  Ref<Image> img_previewEffect = Find<Image>("@img_previewEffect");
};

}  // namespace tavinore
