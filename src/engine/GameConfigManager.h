#pragma once

#include <string_view>

#include "engine/logic/GenerationConfig.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// The normal mode's tables: those that both modes have, the robot ladder's and the guide's.
class GameConfigManager : public GenerationConfig, public BaseInstance<GameConfigManager> {
 public:
  GameConfigManager() : GenerationConfig(GameSimulateConfig::Instance()) {}

  // Both fail with the file, table and row named.
  Task<> InitConfig();
  void LoadConfig(std::string_view text);

  const auto& GetGameRankConf() const { return _config.GameRankConf; }
  // The last row for a level that has none.
  const gameconf::GameRankTypeConfDefine& GetGameRankLevelScale(int gameRankLevel) const;
  const auto& GetGuideConf() const { return _config.GuideConf; }

 private:
  void InitSimulateConfig(const Rows& rows);
  void CheckLadder() const;
  void CheckGuide() const;

  gameconf::GameConfig _config;
};

}  // namespace tavinore
