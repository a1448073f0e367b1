#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/config/StartupConfig.h"
#include "app/config/SystemConfig.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// The keys of GlobalConf.json.
struct SimulateConfig : BaseInstance<SimulateConfig> {
  int StarEventCycle = 24;  // In days.
  int TableVideoAdCnt = 0;  // Finished games before the first interstitial.
  int TableNoVideoAdCnt = 0;
  int HistoryGameCnt = 0;  // Finished games before the first rating prompt.
};

// Loads the start-up configuration and answers the features' questions about it. A lookup gives the first
// matching row in file order, and null, 0 or the empty text when there is none.
class ConfigManager : public BaseInstance<ConfigManager> {
 public:
  // Fails with the file, table and row named.
  Task<> InitConfig();

  const gameconf::LanguageConfDefine* GetLanguageTextById(int id) const;
  std::string GetGlobalConfigByKey(std::string_view key) const;
  Task<std::vector<gameconf::GameListDefine>> GetGameListConf() const;

  const gameconf::PropConfDefine* GetPropConfByPropId(int propid) const;
  const gameconf::AwardConfDefine* GetAwardConfByType(int awardType) const;
  // For a stored award list, which may name what the tables do not.
  auto CheckAward(std::string_view award) const { return _systemConf.CheckAward(award); }
  const auto& GetStoreList() const { return _systemConf.StoreConf; }
  const gameconf::StoreConfDefine* GetStoreConfById(int id) const;

  const auto& GetTaskListConf() const { return _systemConf.TaskConf; }
  const gameconf::TaskConfDefine* GetTaskConfByTaskId(int taskId) const;
  const auto& GetTaskBoxAwardConf() const { return _systemConf.TaskBoxAwardConf; }

  // The "ByRange" picks draw a row by weight and give its position from 1, which is also its id.
  const auto& GetLuckyList() const { return _systemConf.LuckyConf; }
  const gameconf::LuckyConfDefine* GetLuckyConfById(int id) const;
  int GetLuckyItemByRange() const;
  const auto& GetSurpriseLuckyList() const { return _systemConf.SurpriseLuckyConf; }
  const gameconf::SurpriseLuckyConfDefine* GetSurpriseLuckyConfById(int id) const;
  int GetSurpriseLuckyItemByRange() const;
  const gameconf::DailyGiftConfDefine* GetDailyGiftConfById(int id) const;
  int GetDailyGiftItemByRange() const;

  const auto& GetLevelConf() const { return _systemConf.LevelConf; }
  const gameconf::LevelConfDefine* GetLevelConfByLevel(int levelid) const;
  int GetMaxLevel() const { return static_cast<int>(_systemConf.LevelConf.size()); }
  int GetNowLevelByExp(int exp) const;
  int GetExpByLevel(int level) const;

  // The level is clamped into the table.
  const gameconf::StarConfDefine* GetGameStarConfByLevel(int starLevelId) const;
  int GetGameStarConfCount() const { return static_cast<int>(_systemConf.StarConf.size()); }

  const auto& GetTreeConf() const { return _systemConf.TreeConf; }
  int GetTreeCnt() const { return static_cast<int>(_systemConf.TreeConf.size()); }
  const gameconf::TreeConfDefine* GetTreeConfigByLevel(int level) const;
  int GetTreeTargetByLevel(int level) const;
  int GetTreeMaxTarget() const;
  // The stage that is growing: one more than the last that the water completes.
  int GetNowTreeLevelByWater(int water) const;
  std::string GetTreeAwardByRank(int rank) const;

  const gameconf::CollectConfDefine* GetCollectConfigById(int id) const;
  std::vector<const gameconf::CollectConfDefine*> GetCollectListByType(int type) const;
  const auto& GetHeadConf() const { return _systemConf.HeadConf; }
  const gameconf::HeadConfDefine* GetHeadConfById(int id) const;

 private:
  void InitSimulateConfig() const;

  gameconf::LocalizationConfig _languageConf;
  gameconf::SystemConfig _systemConf;
  std::optional<gameconf::GameExConfig> _gameExConfig;
  gameconf::GlobalConfig _globalConfig;
};

}  // namespace tavinore
