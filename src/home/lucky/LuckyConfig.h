#pragma once

#include <string_view>

#include "app/ui/PressButton.h"

namespace tavinore {

// The sprites of the wheels' screens.
struct LuckyConfig {
  static constexpr std::string_view Process_Enable = "Assets/AssetPackage/Game/Lucky/Image/zp_jdt_3.png";
  static constexpr std::string_view Process_NoEnable = "Assets/AssetPackage/Game/Lucky/Image/zp_jdt_2.png";
  static constexpr std::string_view Btn_Enable = "Assets/AssetPackage/Game/Lucky/Image/zp_anniu_1.png";
  static constexpr std::string_view Btn_UnEnable = "Assets/AssetPackage/Game/Lucky/Image/zp_anniu_2.png";
  // Takes a row's `icon`.
  static constexpr std::string_view Segment_Icon = "Assets/AssetPackage/Game/Lucky/Image/{0}.png";

  static constexpr PressButton::Look kButton{Btn_Enable, Btn_UnEnable};
  // While the wheel turns, the button does not give under the finger.
  static constexpr PressButton::Look kHeldButton{Btn_Enable, Btn_Enable, 0};
};

}  // namespace tavinore
