#include "services/level/LevelManager.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "platform/core/Math.h"
#include "services/awards/AwardManager.h"
#include "services/online/PointManager.h"

namespace tavinore {

namespace {

void Check(const LevelInfo& info) {
  RequireAtLeast(info.level, 1, "level");
  RequireAtLeast(info.nowExp, 0, "nowExp");
  RequireAtLeast(info.saveExp, 0, "saveExp");
}

}  // namespace

void LevelManager::InitLevel() {
  _info = SavedRecord::Load<LevelInfo>(KeyConfig::LevelAward_Key, Check).value_or(LevelInfo{});
}

void LevelManager::ResetLevelAward() {
  _info.Reset();
  DealLevelDataChange();
}

void LevelManager::AddPushExp(int exp) {
  _info.saveExp = SaturatingAdd(_info.saveExp, exp);
  SaveLevelData();
}

std::vector<AwardItem> LevelManager::PopExp() {
  std::vector<AwardItem> awards;
  if (_info.saveExp <= 0) return awards;
  _info.nowExp = SaturatingAdd(_info.nowExp, std::exchange(_info.saveExp, 0));

  const ConfigManager& config = ConfigManager::Instance();
  const int newLevel = config.GetNowLevelByExp(_info.nowExp);
  while (_info.level < newLevel) {
    if (const gameconf::LevelConfDefine* passed = config.GetLevelConfByLevel(_info.level)) {
      AwardManager::MergeAwardItem(awards, StringExtension::GetAwardItems(passed->levelAward));
    }
    ++_info.level;
    PointManager::Instance().LogEvent(PointEnum::Player_Level_X, _info.level);
  }
  DealLevelDataChange();
  return awards;
}

// A release may come with fewer levels. Its best players stand at the last one, but the record keeps the
// level that they reached, and the experience that they earned: a longer table later must neither climb nor
// pay those levels again. Beyond the table no level is reached or paid, as its last row has no next one.
int LevelManager::GetNowLevel() const {
  return std::min(_info.level, ConfigManager::Instance().GetMaxLevel());
}

bool LevelManager::IsMaxLevel() const {
  return _info.level >= ConfigManager::Instance().GetMaxLevel();
}

float LevelManager::GetLevelProcess() const {
  const int from = ConfigManager::Instance().GetExpByLevel(GetNowLevel());
  const int to = ConfigManager::Instance().GetExpByLevel(GetNowLevel() + 1);
  if (IsMaxLevel() || to <= from) return 1;
  return std::clamp(static_cast<float>(_info.nowExp - from) / static_cast<float>(to - from), 0.F, 1.F);
}

void LevelManager::DealLevelDataChange() {
  EventManager::Instance().DispatchEvent(Events::Update_Level_Process);
  SaveLevelData();
}

void LevelManager::SaveLevelData() const {
  SavedRecord::Save(KeyConfig::LevelAward_Key, _info, "SaveLevelData:");
}

}  // namespace tavinore
