/*
 * Holds the asset paths of the home tabs' sprites, a chosen and an idle one for each tab, and of
 * the star item prefab.
 */
#pragma once

#include <string_view>

namespace tavinore {

struct HomeConfig {
  // These are views of string literals, which last for the whole run, so a Tab can keep them
  // without a copy.
  static constexpr std::string_view Home_Selected = "Assets/AssetPackage/Game/Home/Image/zjm_home_1.png";
  static constexpr std::string_view Home_NoSelected = "Assets/AssetPackage/Game/Home/Image/zjm_home_2.png";
  static constexpr std::string_view Task_Selected = "Assets/AssetPackage/Game/Home/Image/zjm_rw_1.png";
  static constexpr std::string_view Task_NoSelected = "Assets/AssetPackage/Game/Home/Image/zjm_rw_2.png";
  static constexpr std::string_view Store_Selected = "Assets/AssetPackage/Game/Home/Image/zjm_shop_1.png";
  static constexpr std::string_view Store_NoSelected = "Assets/AssetPackage/Game/Home/Image/zjm_shop_2.png";
  static constexpr std::string_view StarItemPrefab = "Assets/AssetPackage/Game/Home/UI/StarItem.prefab";
};

}  // namespace tavinore
