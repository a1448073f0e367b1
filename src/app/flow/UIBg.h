#pragma once

#include "framework/ui/UIBase.h"

namespace tavinore {

// The backdrop under every other screen.
class UIBg : public UIBase {
 public:
  UIBg() : UIBase(UILayer::Main, "Assets/AssetPackage/Game/Bg/UI/BgView.prefab") {}
};

}  // namespace tavinore
