#include "home/lucky/SurpriseLuckyManager.h"

#include "app/config/ConfigManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/RandUtils.h"
#include "services/ads/VideoManager.h"
#include "services/awards/AwardManager.h"
#include "services/awards/UnpaidAward.h"

namespace tavinore {
namespace {

constexpr int kFewestSteps = 10;
constexpr int kMostSteps = 20;
constexpr int kWindowSeconds = 120;

void CheckInfo(const SurpriseLuckyInfo& info) {
  RequireInRange(info.endTime, 0, TimeUtils::kLatestStamp, "endTime");
}

}  // namespace

SurpriseLuckyManager::SurpriseLuckyManager()
    : _info(KeyConfig::SurpriseLucky_Key, "SaveSurpriseLuckyInfo:", CheckInfo) {}

// A window opened before midnight keeps the record of its day until it closes, so that its spin is charged
// to that day and the next day's wheel stays whole.
void SurpriseLuckyManager::CheckExpired() {
  if (!ExistLuckyTime() && _info.TakeNewDay()) DealLuckyChange();
}

void SurpriseLuckyManager::ResetLuckyInfo() {
  _info->Reset();
  DealLuckyChange();
}

void SurpriseLuckyManager::GameStart() {
  surpriseBlock.reset();
  stepLimit = RandUtils::GetRandomInt(kFewestSteps, kMostSteps);
  stepCnt = 0;
}

void SurpriseLuckyManager::AddStep() {
  stepCnt = SaturatingAdd(stepCnt, 1);
}

bool SurpriseLuckyManager::CanTrigger() {
  CheckExpired();
  return _info->canLucky && VideoManager::Instance().CanVideoPlay(VideoAwardLevel::High) &&
         stepCnt >= stepLimit;
}

void SurpriseLuckyManager::Trigger() {
  *_info = {.canLucky = false, .endTime = TimeUtils::GetTimeSeconds() + kWindowSeconds};
  DealLuckyChange();
}

// The two minutes after the trigger. A clock put back to before them, or a zone far to the west, ends the
// window: it would otherwise stay open until the clock came round again, and hold the day check meanwhile.
bool SurpriseLuckyManager::ExistLuckyTime() const {
  const std::int64_t now = TimeUtils::GetTimeSeconds();
  return now <= _info->endTime && now >= _info->endTime - kWindowSeconds;
}

bool SurpriseLuckyManager::CanLucky() const {
  return VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low);
}

// No day check: the held record is that of the trigger, whose window this closes, even when midnight has
// passed since. Taking the new day here would spend that day's wheel on this one's spin.
int SurpriseLuckyManager::Lucky() {
  *_info = {.canLucky = false, .endTime = 0};
  DealLuckyChange();
  const ConfigManager& config = ConfigManager::Instance();
  const int id = config.GetSurpriseLuckyItemByRange();
  UnpaidAward::Note(UnpaidAward::Source::SurpriseLucky, config.GetSurpriseLuckyConfById(id)->award);
  return id;
}

void SurpriseLuckyManager::GetLuckyAwardStr(int id) {
  const auto* row = ConfigManager::Instance().GetSurpriseLuckyConfById(id);
  if (!row) return;
  UnpaidAward::Forget(UnpaidAward::Source::SurpriseLucky);
  AwardManager::Instance().ShowAward(row->award, false, true);
}

}  // namespace tavinore
