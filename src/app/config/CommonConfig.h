/*
 * Holds asset paths as compile-time text, so a screen names a shared look instead of repeating its
 * path. Button looks come as a normal and a pressed sprite, and a screen that takes one should
 * take the other of the same suffix. Each view covers a whole string literal, so it stays valid
 * for the life of the program and can be kept without a copy.
 */
#pragma once

#include <string_view>

namespace tavinore {

// Sprites and views that several screens share. "Lv" is the green family.
struct CommonConfig {
  // In each normal and pressed pair the two file names differ only in the last number: the normal
  // sprite has the odd one and the pressed sprite the next, here 1 and 2.
  static constexpr std::string_view Btn_Normal_Lv = "Assets/AssetPackage/Game/Common/Image/sz_anniu_1.png";
  static constexpr std::string_view Btn_Press_Lv = "Assets/AssetPackage/Game/Common/Image/sz_anniu_2.png";
  static constexpr std::string_view Btn_Normal_Yellow =
      "Assets/AssetPackage/Game/Common/Image/sz_anniu_3.png";
  static constexpr std::string_view Btn_Press_Yellow = "Assets/AssetPackage/Game/Common/Image/sz_anniu_4.png";
  static constexpr std::string_view Btn_Normal_Yellow_Small =
      "Assets/AssetPackage/Game/Common/Image/gy_anniu_huang_1.png";
  static constexpr std::string_view Btn_Press_Yellow_Small =
      "Assets/AssetPackage/Game/Common/Image/gy_anniu_huang_2.png";
  static constexpr std::string_view Btn_Normal_Lv_Result =
      "Assets/AssetPackage/Game/Common/Image/js_anniu_1.png";
  static constexpr std::string_view Btn_Press_Lv_Result =
      "Assets/AssetPackage/Game/Common/Image/js_anniu_2.png";
  static constexpr std::string_view Btn_Normal_Lv_XS = "Assets/AssetPackage/Game/Common/Image/xs_anniu1.png";
  static constexpr std::string_view Btn_Press_Lv_XS = "Assets/AssetPackage/Game/Common/Image/xs_anniu2.png";
  static constexpr std::string_view Btn_Normal_Lv_Small =
      "Assets/AssetPackage/Game/Common/Image/gy_anniu_lv_1.png";
  static constexpr std::string_view Btn_Press_Lv_Small =
      "Assets/AssetPackage/Game/Common/Image/gy_anniu_lv_2.png";
  // This pair tells a chosen state from an unchosen one, so it has no pressed sprite.
  static constexpr std::string_view TitleBtnSelected =
      "Assets/AssetPackage/Game/Common/Image/pifu_anniu_lv.png";
  static constexpr std::string_view TitleBtnNoSelected =
      "Assets/AssetPackage/Game/Common/Image/pifu_anniu_hei.png";
  static constexpr std::string_view JianTouImage = "Assets/AssetPackage/Game/Common/Image/js_ks.png";
  // The number does not give the colour: in this series green is 5 and 6 and yellow is 3 and 4,
  // while the first series above starts with green at 1 and 2.
  static constexpr std::string_view Btn_Normal_Lv_304 =
      "Assets/AssetPackage/Game/Common/Image/zp_anniu_5.png";
  static constexpr std::string_view Btn_Press_Lv_304 = "Assets/AssetPackage/Game/Common/Image/zp_anniu_6.png";
  static constexpr std::string_view Btn_Normal_Yellow_304 =
      "Assets/AssetPackage/Game/Common/Image/zp_anniu_3.png";
  static constexpr std::string_view Btn_Press_Yellow_304 =
      "Assets/AssetPackage/Game/Common/Image/zp_anniu_4.png";
  // A prefab and not a sprite, so it cannot stand in where an image path is expected.
  static constexpr std::string_view TipItemPrefab = "Assets/AssetPackage/Game/Common/UI/TipItem.prefab";
};

}  // namespace tavinore
