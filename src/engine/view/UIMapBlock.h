#pragma once

#include <string_view>

#include "framework/ui/CompBase.h"
#include "platform/ui/Image.h"

namespace tavinore {

// One cell of the board or of a group.
class UIMapBlock : public CompBase {
 public:
  using CompBase::CompBase;

  int GetColor() const { return _color; }
  // The cell looks frozen with `isFreeze`, or when the colour is Freeze. A colour without a sprite is
  // ignored.
  void UpdateColor(int color, bool isFreeze = false, float alpha = 1);
  void UpdateAlpha(float alpha);
  // An outline over the cell, until DownReset.
  void ShowPreviewEffect(std::string_view path);
  void DownReset();
  // A frozen cell glints once.
  void ShowFreezeEffect();
  // The surprise wheel's marker.
  void ShowProp(bool show);

 private:
  void DealFreeze(bool isFreeze);

  int _color = -1;
  Ref<Node> _freezeSp;
  Ref<Image> img_item = Find<Image>("@img_item");
  Ref<Image> img_freeze = Find<Image>("@img_freeze");
  Ref<Image> img_previewEffect = Find<Image>("@img_previewEffect");
  Ref<Node> go_prop = Find("@go_prop");
};

}  // namespace tavinore
