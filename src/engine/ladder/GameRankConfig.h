#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace tavinore {

// The look of a row in the ladder views: one each for the first three places, and one for the rest.
struct GameRankConfig {
  static constexpr std::string_view GameRankBtnSelected = "Assets/AssetPackage/Game/GameRank/Image/phb_yq1.png";
  static constexpr std::string_view GameRankBtnNoSelected = "Assets/AssetPackage/Game/GameRank/Image/phb_yq2.png";

  static std::string GetBgPath(int rank) {
    return "Assets/AssetPackage/Game/GameRank/Image/phb_pm" + std::to_string(std::clamp(rank, 1, 4)) + ".png";
  }

  static Color GetTextColor(int rank) {
    return Color::Parse(rank <= 1 ? "#A33A02" : rank == 2 ? "#3C4EC5" : rank == 3 ? "#A22001" : "#933104");
  }
};

}  // namespace tavinore
