#pragma once

#include <string_view>

#include "framework/ui/CompBase.h"

namespace tavinore {

struct SetConfig {
  static constexpr std::string_view Btn_Enable = "Assets/AssetPackage/Game/Set/Image/sz_anniu_1.png";
  static constexpr std::string_view Btn_UnEnable = "Assets/AssetPackage/Game/Set/Image/sz_anniu_2.png";
  static constexpr std::string_view Btn_Enable_2 = "Assets/AssetPackage/Game/Set/Image/sz_anniu_3.png";
  static constexpr std::string_view Btn_UnEnable_2 = "Assets/AssetPackage/Game/Set/Image/sz_anniu_4.png";
  static constexpr std::string_view Music_Enable = "Assets/AssetPackage/Game/Set/Image/sz_yx_1.png";
  static constexpr std::string_view Music_UnEnable = "Assets/AssetPackage/Game/Set/Image/sz_yx_2.png";
  static constexpr std::string_view Effect_Enable = "Assets/AssetPackage/Game/Set/Image/sz_yy_1.png";
  static constexpr std::string_view Effect_UnEnable = "Assets/AssetPackage/Game/Set/Image/sz_yy_2.png";
  static constexpr std::string_view Shark_Enable = "Assets/AssetPackage/Game/Set/Image/sz_zd_1.png";
  static constexpr std::string_view Shark_UnEnable = "Assets/AssetPackage/Game/Set/Image/sz_zd_2.png";
  static constexpr float kSink = 5;  // How far the icon of a pressed button goes down.
};

// The music, sound and vibration switches (Set/UI/Switches.prefab), in the settings and in the pause dialog.
// A tap takes effect and is stored at once. Construct it over any node above the switches.
class SettingSwitches : public CompBase {
 public:
  explicit SettingSwitches(Ref<Node> root);

  // Draws the present values; call it on every show.
  void UpdateBtns() const;
};

}  // namespace tavinore
