/*
 * Holds the daily wheel's record and turns its spins into awards. Lucky uses up a spin and notes
 * the drawn award as owed, and GetLuckyAwardStr later offers that award by the same id.
 * GetLuckyAward grants the extra award when all the spins are made. Changes to the record are
 * announced and then saved by DealLuckyChange.
 */
#include "home/lucky/LuckyManager.h"

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/StringUtils.h"
#include "framework/ui/UIManager.h"
#include "home/lucky/UILuckyAward.h"
#include "services/awards/AwardConfig.h"
#include "services/awards/AwardManager.h"
#include "services/awards/UIAward.h"
#include "services/awards/UnpaidAward.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

void CheckInfo(const LuckyInfo& info) {
  RequireInRange(info.luckyCnt, 0, LuckyManager::kSpinsPerDay, "luckyCnt");
  // Free spins must fit into what is left of the day: after five spins at most one may remain,
  // after six none.
  RequireInRange(info.freeCnt, 0, LuckyManager::kSpinsPerDay - info.luckyCnt, "freeCnt");
}

}  // namespace

LuckyManager::LuckyManager() : _luckyInfo(KeyConfig::Lucky_Key, "SaveLuckyInfo:", CheckInfo) {}

void LuckyManager::CheckExpired() {
  if (_luckyInfo.TakeNewDay()) DealLuckyChange();
}

void LuckyManager::ResetLuckyInfo() {
  _luckyInfo->Reset();
  DealLuckyChange();
}

int LuckyManager::Lucky() {
  CheckExpired();
  int id = 0;
  if (CanVideoLucky()) {
    // A free spin moves both counters, so a new day's 1 free and 0 made becomes 0 and 1. A spin
    // after an ad moves only luckyCnt.
    if (CanFreeLucky()) --_luckyInfo->freeCnt;
    ++_luckyInfo->luckyCnt;
    const ConfigManager& config = ConfigManager::Instance();
    id = config.GetLuckyItemByRange();
    // Noted before DealLuckyChange saves the spin, so that no spin is recorded as used while its
    // award is still unrecorded.
    UnpaidAward::Note(UnpaidAward::Source::Lucky, config.GetLuckyConfById(id)->award);
    DealLuckyChange();
  }
  PointManager::Instance().LogEvent(PointEnum::Spin_Daily_X, _luckyInfo->luckyCnt);
  return id;
}

Task<> LuckyManager::GetLuckyAwardStr(int id) {
  const auto* row = ConfigManager::Instance().GetLuckyConfById(id);
  if (!row) co_return;
  co_await AwardManager::Instance().OfferToDouble(StringExtension::GetAwardItems(row->award),
                                                  [] { UnpaidAward::Forget(UnpaidAward::Source::Lucky); });
  co_await UIManager::Instance().UntilClosed<UIAward>();
}

Task<bool> LuckyManager::GetLuckyAward() {
  if (!CanGetTotalLuckyAward()) co_return false;
  // Set and saved before the first wait, so that a second call meanwhile finds nothing due and
  // returns false.
  _luckyInfo->award = true;
  DealLuckyChange();
  co_await GetTotalAward();
  co_return true;
}

Task<> LuckyManager::GetTotalAward() {
  const auto* row = ConfigManager::Instance().GetAwardConfByType(AwardType::LuckyAward);
  if (!row) co_return;
  AwardManager::Instance().ShowAward(row->award, false, false);
  // The dialog sends the award's coins flying as it closes. Without them its gold would not reach the
  // counters until the next start.
  if (!co_await UIManager::Instance().Entrust<UILuckyAward>(row->award)) {
    PlayerInfoManager::Instance().LandGold(AwardManager::GoldOf(StringExtension::GetAwardItems(row->award)));
  }
}

void LuckyManager::DealLuckyChange() {
  EventManager::Instance().DispatchEvent(Events::Update_LuckyInfo);
  SaveLuckyInfo();
}

}  // namespace tavinore
