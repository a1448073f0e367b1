#pragma once

#include <string>
#include <string_view>

#include "app/GameTypes.h"
#include "platform/core/Math.h"

namespace tavinore {

struct AwardType {
  static constexpr int LuckyAward = 1;  // The AwardConf row that pays for the day's last spin.
};

// An award list, and the place on screen where it was won.
struct GetAwardItem {
  std::string award;
  Vec2 worldPos;
};

// The view and the icons with which awards are shown.
struct AwardConfig {
  static constexpr std::string_view AwardItemPrefab = "Assets/AssetPackage/Game/Award/UI/AwardItem.prefab";
  static constexpr std::string_view GoldHeapIcon = "Assets/AssetPackage/Game/Award/Image/zp_lq_jb3.png";

  // The icon of gold or of a prop; empty for any other id.
  static constexpr std::string_view GetPropName(int propid) {
    switch (propid) {
      case PropId::GoldId: return "Assets/AssetPackage/Game/Award/Image/zp_lq_jb2.png";
      case PropId::RefreshPropId: return "Assets/AssetPackage/Game/Award/Image/zp_dj_xz.png";
      case PropId::BooomPropId: return "Assets/AssetPackage/Game/Award/Image/zp_dj_zd.png";
      default: return {};
    }
  }
};

}  // namespace tavinore
