#pragma once

#include <string_view>

namespace tavinore {

// The task page's assets.
struct TaskConfig {
  static constexpr std::string_view TaskTargetPrefab =
      "Assets/AssetPackage/Game/Task/UI/TaskTargetPrefab.prefab";
  static constexpr std::string_view Award_Btn_NoEnable = "Assets/AssetPackage/Game/Task/Image/rw_anniu1.png";
  static constexpr std::string_view Award_Btn_Enable = "Assets/AssetPackage/Game/Task/Image/rw_anniu2.png";
  // Formats: a task's icon by its name, and chest 1 to 3 closed (1) or open (2).
  static constexpr std::string_view Icon = "Assets/AssetPackage/Game/Task/Image/{}.png";
  static constexpr std::string_view Box = "Assets/AssetPackage/Game/Task/Image/rw_bx_{}_{}.png";
};

}  // namespace tavinore
