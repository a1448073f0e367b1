/*
 * Asset paths fixed at compile time, so they are read without an object of the struct. The main
 * tree screen pairs a normal and a press sprite for each role of its single button, and the rules
 * screen draws its page dots with the last two.
 */
#pragma once

#include <string_view>

namespace tavinore {

// The sprites and effects of the tree event's screens.
struct TreeConfig {
  static constexpr std::string_view BtnPlay_Normal_Lv =
      "Assets/AssetPackage/Game/Tree/Tree/Image/zs_anniu_1.png";
  static constexpr std::string_view BtnPlay_Press_Lv =
      "Assets/AssetPackage/Game/Tree/Tree/Image/zs_anniu_2.png";
  static constexpr std::string_view BtnClaim_Normal_Lv =
      "Assets/AssetPackage/Game/Tree/Tree/Image/zs_anniu_3.png";
  static constexpr std::string_view BtnClaim_Press_Lv =
      "Assets/AssetPackage/Game/Tree/Tree/Image/zs_anniu_4.png";
  static constexpr std::string_view BtnWater_Normal_Lv =
      "Assets/AssetPackage/Game/Tree/Tree/Image/zs_anniu_5.png";
  static constexpr std::string_view BtnWater_Press_Lv =
      "Assets/AssetPackage/Game/Tree/Tree/Image/zs_anniu_6.png";
  // UITree passes this path both to create the can and to hand it back to the pool, so both places
  // must keep using the same constant.
  static constexpr std::string_view TreeWaterAni =
      "Assets/AssetPackage/Game/Tree/Tree/Effect/TreeWater.prefab";
  static constexpr std::string_view Rule_Selected =
      "Assets/AssetPackage/Game/Tree/TreeRule/Image/zs_wf_dian2.png";
  static constexpr std::string_view Rule_NoSelected =
      "Assets/AssetPackage/Game/Tree/TreeRule/Image/zs_wf_dian1.png";
};

}  // namespace tavinore
