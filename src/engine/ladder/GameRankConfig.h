#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "app/utils/StringUtils.h"
#include "platform/core/Math.h"

namespace tavinore {

// The look of a row in the ladder views: one each for the first three places, and one for the rest.
struct GameRankConfig {
  static constexpr int kLooks = 4;
  static constexpr std::string_view GameRankBtnSelected =
      "Assets/AssetPackage/Game/GameRank/Image/phb_yq1.png";
  static constexpr std::string_view GameRankBtnNoSelected =
      "Assets/AssetPackage/Game/GameRank/Image/phb_yq2.png";

  static std::string GetBgPath(int rank) {
    return "Assets/AssetPackage/Game/GameRank/Image/phb_pm" + std::to_string(std::clamp(rank, 1, kLooks)) +
           ".png";
  }

  // A name cut to the width that a row or a card has for it.
  static std::string ShortName(std::string_view name) {
    constexpr int kNameWidth = 8;
    return StringUtils::DealNickName(name, kNameWidth);
  }

  static Color GetTextColor(int rank) {
    constexpr std::array<std::string_view, kLooks> kColors{"#A33A02", "#3C4EC5", "#A22001", "#933104"};
    return Color::Parse(kColors[std::clamp(rank, 1, kLooks) - 1]);
  }
};

}  // namespace tavinore
