/*
 * Gives the asset paths of the JSON configuration files as constants that live as long as the
 * program.
 */
#pragma once

#include <string_view>

namespace tavinore {

// The configuration files.
struct DataConfig {
  static constexpr std::string_view Language_Config_Path = "Assets/AssetPackage/Config/LocalizationConf.json";
  static constexpr std::string_view System_Config_Path = "Assets/AssetPackage/Config/SystemConf.json";
  static constexpr std::string_view GameEx_Config_Path = "Assets/AssetPackage/Config/GameExConf.json";
  static constexpr std::string_view Global_Config_Path = "Assets/AssetPackage/Config/GlobalConf.json";
  static constexpr std::string_view GameRobot_Config_Path = "Assets/AssetPackage/Config/GameRobotConf.json";
  static constexpr std::string_view TreeRank_Config_Path = "Assets/AssetPackage/Config/TreeRankConf.json";
  // ConfigManager::InitConfig does not load this file or the tree game's below, so their tables
  // are not there merely because start-up has finished.
  static constexpr std::string_view Game_Config_Path = "Assets/AssetPackage/Config/GameConf.json";
  static constexpr std::string_view TreeGame_Config_Path = "Assets/AssetPackage/Config/TreeGameConf.json";
};

}  // namespace tavinore
