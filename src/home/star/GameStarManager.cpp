/*
 * Keeps the saved progress of a star event that runs in cycles. Stars are either banked in
 * saveStar by AddPushStar or put on the track by AddStar, which turns them into levels; PopStar
 * moves the bank onto the track. An ended cycle is replaced by an empty one at load and before
 * stars are added.
 */
#include "home/star/GameStarManager.h"

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/Require.h"
#include "app/utils/TimeUtils.h"
#include "framework/events/EventManager.h"
#include "platform/core/Math.h"

namespace tavinore {

namespace {

void CheckRecord(const GameStarInfo& info) {
  RequireAtLeast(info.nowStar, 0, "nowStar");
  RequireAtLeast(info.starLevel, 0, "starLevel");
  RequireAtLeast(info.saveStar, 0, "saveStar");
  RequireInRange(info.endTime, 0, TimeUtils::kLatestStamp, "endTime");
}

}  // namespace

void GameStarManager::InitGameStar() {
  // Without a usable record the default has an endTime of 0, which counts as expired, so
  // DealExpired starts the first cycle at once.
  _info = SavedRecord::Load<GameStarInfo>(KeyConfig::GameStar_Key, CheckRecord).value_or(GameStarInfo{});
  DealExpired();
}

void GameStarManager::ResetGameStarData() {
  const std::chrono::seconds cycle = std::chrono::days(SimulateConfig::Instance().StarEventCycle);
  _info.Reset();
  // endTime is in seconds: a cycle of 14 days would end 1,209,600 seconds after the week began.
  _info.endTime = TimeUtils::GetWeekFirstTime() + cycle.count();
  DealGameStarDataChange();
}

bool GameStarManager::CheckExpired() const {
  return TimeUtils::GetTimeSeconds() >= _info.endTime;
}

void GameStarManager::DealExpired() {
  if (CheckExpired()) ResetGameStarData();
}

void GameStarManager::AddStar(int addCnt) {
  DealExpired();
  // PopStar passes saveStar itself, but addCnt is a copy, so clearing the bank here does not lose
  // the amount.
  _info.saveStar = 0;
  _info.nowStar = SaturatingAdd(_info.nowStar, addCnt);
  // Needs differ by level, so the stars are taken off before starLevel rises. With needs of 10 and
  // then 12, 25 stars leave 15, then 3, two levels up. Each need must be above 0 for the loop to
  // end.
  while (_info.nowStar >= GetNeedStar()) {
    _info.nowStar -= GetNeedStar();
    _info.starLevel = SaturatingAdd(_info.starLevel, 1);
  }
  DealGameStarDataChange();
}

void GameStarManager::AddPushStar(int star) {
  _info.saveStar = SaturatingAdd(_info.saveStar, star);
  SaveGameStarData();
}

int GameStarManager::GetNeedStar() const {
  return ConfigManager::Instance().GetGameStarConfByLevel(_info.starLevel)->star;
}

std::optional<std::string> GameStarManager::GetStarAwardByLevelId(int starLevelId) const {
  const auto* row = ConfigManager::Instance().GetGameStarConfByLevel(starLevelId);
  return row ? std::optional(row->award) : std::nullopt;
}

bool GameStarManager::CanLevelUp() const {
  return SaturatingAdd(_info.saveStar, _info.nowStar) >= GetNeedStar();
}

bool GameStarManager::IsMaxLevel() const {
  return _info.starLevel >= ConfigManager::Instance().GetGameStarConfCount();
}

void GameStarManager::DealGameStarDataChange() {
  EventManager::Instance().DispatchEvent(Events::Update_GameStar_Process);
  SaveGameStarData();
}

void GameStarManager::SaveGameStarData() const {
  SavedRecord::Save(KeyConfig::GameStar_Key, _info, "SaveGameStarData:");
}

}  // namespace tavinore
