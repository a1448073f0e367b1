#pragma once

#include "framework/ui/UIBase.h"

namespace tavinore {

// The screen of the Decrypt mode, which has no game yet. Nothing opens it.
class UIDecrypt : public UIBase {
 public:
  UIDecrypt() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Decrypt/UI/DecryptView.prefab") {}

 private:
  void InitFindChildren() override { Bind(btn_mask, "@btn_mask"); }

  Ref<Node> btn_mask;
};

}  // namespace tavinore
