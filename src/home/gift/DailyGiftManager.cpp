/*
 * Keeps the day's record of finished games and the opened box, and draws the award from the
 * configuration. Each change goes through DealDailyGiftDataChange, which tells the listeners first
 * and then saves.
 */
#include "home/gift/DailyGiftManager.h"

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/saved/KeyConfig.h"
#include "platform/core/Math.h"

namespace tavinore {
namespace {

void CheckInfo(const DailyGiftInfo& info) {
  RequireAtLeast(info.gameCnt, 0, "gameCnt");
  RequireInRange(info.selectGiftId, 0, DailyGiftManager::kBoxCount, "selectGiftId");
}

}  // namespace

DailyGiftManager::DailyGiftManager() : _info(KeyConfig::DailyGift_Key, "SaveDailyGift:", CheckInfo) {}

void DailyGiftManager::CheckExpired() {
  if (_info.TakeNewDay()) DealDailyGiftDataChange();
}

void DailyGiftManager::ResetGiftData() {
  _info->Reset();
  DealDailyGiftDataChange();
}

void DailyGiftManager::AddGameCnt() {
  // The day turns before the count goes up, so that the first game after midnight counts for the
  // new day. The result can be ignored, since the change is announced and saved below in either
  // case.
  _info.TakeNewDay();
  _info->gameCnt = SaturatingAdd(_info->gameCnt, 1);
  DealDailyGiftDataChange();
}

std::string DailyGiftManager::ReqGetAward(int selectId) {
  _info.TakeNewDay();
  _info->selectGiftId = selectId;
  DealDailyGiftDataChange();
  return GetAward();
}

std::string DailyGiftManager::GetAward() {
  const ConfigManager& config = ConfigManager::Instance();
  return config.GetDailyGiftConfById(config.GetDailyGiftItemByRange())->award;
}

void DailyGiftManager::DealDailyGiftDataChange() {
  EventManager::Instance().DispatchEvent(Events::Update_DailyGift_Process);
  SaveDailyGift();
}

}  // namespace tavinore
