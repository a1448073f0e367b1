#pragma once

#include "engine/view/BlockGameConfig.h"

namespace tavinore {

// The board's views, and those that only the tree game has.
struct TreeGameConf : BlockGameConfig {
  static constexpr std::string_view GetWaterPrefab =
      "Assets/AssetPackage/Game/TreeGame/Effect/GetWater.prefab";
  static constexpr std::string_view PropEnergyItem =
      "Assets/AssetPackage/Game/TreeGame/Prefab/PropEnergyItem.prefab";
  static constexpr std::string_view PropCopyItem =
      "Assets/AssetPackage/Game/TreeGame/Prefab/PropCopyItem.prefab";
  static constexpr std::string_view PropCardItem =
      "Assets/AssetPackage/Game/TreeGame/Prefab/PropCardItem.prefab";
};

}  // namespace tavinore
