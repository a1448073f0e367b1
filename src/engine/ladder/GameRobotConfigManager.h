#pragma once

#include <string_view>

#include "app/config/StartupConfig.h"
#include "framework/BaseInstance.h"

namespace tavinore {

// The names of the robot players of both ladders.
class GameRobotConfigManager : public BaseInstance<GameRobotConfigManager> {
 public:
  // Does nothing once a table is held.
  void LoadConfig(std::string_view config);
  const gameconf::RobotConfDefine& GetRobotConfRandom() const;

 private:
  gameconf::GameRobotConfig _config;
};

}  // namespace tavinore
