/*
 * Holds the robot table, which is parsed from the config text on the first successful load.
 * GetRobotConfRandom draws an index from 0 to size - 1, so LoadConfig has to run before any draw.
 */
#include "engine/ladder/GameRobotConfigManager.h"

#include "app/config/ConfigFile.h"
#include "app/config/DataConfig.h"
#include "app/utils/RandUtils.h"
#include "app/utils/Require.h"

namespace tavinore {

void GameRobotConfigManager::LoadConfig(std::string_view config) {
  if (!_config.RobotConf.empty()) return;
  _config = ConfigFile::Map<gameconf::GameRobotConfig>(DataConfig::GameRobot_Config_Path, config);
  Require(!_config.RobotConf.empty(),
          std::string(DataConfig::GameRobot_Config_Path) + ": RobotConf is empty");
}

const gameconf::RobotConfDefine& GameRobotConfigManager::GetRobotConfRandom() const {
  return _config.RobotConf.at(RandUtils::GetRandomInt(0, static_cast<int>(_config.RobotConf.size()) - 1));
}

}  // namespace tavinore
