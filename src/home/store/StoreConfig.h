/*
 * Names the store button's images and reads the free gold offer from the config table, for the
 * store page and the free gold dialog alike.
 */
#pragma once

#include <string_view>

#include "app/config/ConfigManager.h"
#include "app/utils/StringUtils.h"

namespace tavinore {

struct StoreItemId {
  static constexpr int FreeVideo = 1;
};

struct StoreConfig {
  static constexpr std::string_view Btn_Normal_Lv = "Assets/AssetPackage/Game/Store/Image/shop_anniu_3.png";
  static constexpr std::string_view Btn_Press_Lv = "Assets/AssetPackage/Game/Store/Image/shop_anniu_4.png";

  // Null when the table makes no such offer.
  static const gameconf::StoreConfDefine* FreeGoldOffer() {
    return ConfigManager::Instance().GetStoreConfById(StoreItemId::FreeVideo);
  }
  // The amount is taken from the award text, the same string that the dialog hands to
  // AwardManager.
  static int GoldOf(const gameconf::StoreConfDefine& offer) {
    return StringExtension::GetSecondId(offer.award);
  }
};

}  // namespace tavinore
