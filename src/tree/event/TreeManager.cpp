/*
 * Runs one period of the tree event: water is banked, poured into the present stage, and turned
 * into stage awards to claim. Pushing, popping and claiming first go through CheckExpired, which
 * files the rank award of a finished period and restarts both this state and the ladder. Changes
 * to the water, stages or best score end in DealChange, which tells the listeners and saves the
 * record. Rank awards wait in a queue with a record of its own, so a new period does not wipe
 * them.
 */
#include "tree/event/TreeManager.h"
#include "engine/ladder/RankRowView.h"

#include <algorithm>
#include <utility>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "framework/events/EventManager.h"
#include "platform/core/Math.h"
#include "services/awards/AwardManager.h"
#include "tree/event/LongListenerManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore {
namespace {

// The upper bound comes from the configuration, which must therefore be loaded before either
// record is checked.
void CheckStage(int treeLevel) {
  RequireInRange(treeLevel, 1, ConfigManager::Instance().GetTreeCnt(), "treeLevel");
}

// A stage's award and a podium's begin with a collection item, and no other does.
void CheckAward(const std::string& award, bool withCollectItem) {
  const ConfigManager& config = ConfigManager::Instance();
  config.CheckAward(award);
  const bool isCollectItem = config.GetCollectConfigById(StringExtension::GetFirstId(award)) != nullptr;
  Require(isCollectItem == withCollectItem, "an award begins with the wrong kind of item");
}

void CheckInfo(const TreeInfo& info) {
  RequireAtLeast(info.waterCnt, 0, "waterCnt");
  RequireAtLeast(info.saveWaterCnt, 0, "saveWaterCnt");
  RequireAtLeast(info.maxScore, 0, "maxScore");
  CheckStage(info.treeLevel);
  // The end is checked first because it then bounds the start. Equal stamps pass here, and
  // InitInfo replaces such a period.
  RequireInRange(info.endTime, 0, TimeUtils::kLatestStamp, "endTime");
  RequireInRange(info.startTime, 0, info.endTime, "startTime");
  for (const TreeAwardItem& item : info.awardList) {
    RequireInRange(item.state, TaskStateEnum::Complete, TaskStateEnum::Award, "state");
    CheckAward(item.award, true);
  }
}

void CheckEndAwards(const std::vector<TreeEndAward>& endAwards) {
  for (const TreeEndAward& end : endAwards) {
    CheckStage(end.treeLevel);
    RequireAtLeast(end.rank, 1, "rank");
    CheckAward(end.award, RankRowView::IsOnPodium(end.rank));
  }
}

}  // namespace

// While GetOpenWeek is false nothing is loaded. When no record comes back, the default TreeInfo
// has both stamps at 0, so the test below starts a fresh period.
void TreeManager::InitInfo() {
  if (!PlayerInfoManager::Instance().GetOpenWeek()) return;
  _endAwards = SavedRecord::Load<std::vector<TreeEndAward>>(KeyConfig::TreeEndAward_Key, CheckEndAwards)
                   .value_or(std::vector<TreeEndAward>{});
  _info = SavedRecord::Load<TreeInfo>(KeyConfig::TreeInfo_Key, CheckInfo).value_or(TreeInfo{});
  // A record without a period would never expire, and the event would stay closed for good.
  if (_info.startTime == _info.endTime) {
    ResetData();
    // The ladder has to cover the same period as _info, so the two are restarted together.
    TreeGameRankManager::Instance().ResetData();
  }
}

void TreeManager::InitTreeInfo() {
  StartPeriod(TreePeriod::GetFirstOpenTime());
}

void TreeManager::ResetData() {
  StartPeriod(TreePeriod::GetExpiredTime());
}

// Replacing the whole of _info returns the water, best score and shown flags to their defaults and
// the stage to 1. The awards are then rebuilt from the configuration, each in the state Doing.
void TreeManager::StartPeriod(const TreePeriod& period) {
  _info = {.startTime = period.startTime, .endTime = period.endTime};
  for (const auto& stage : ConfigManager::Instance().GetTreeConf()) {
    _info.awardList.push_back({.target = stage.water, .award = stage.award});
  }
  DealChange();
}

bool TreeManager::IsOpen() const {
  const std::int64_t now = TimeUtils::GetTimeSeconds();
  return PlayerInfoManager::Instance().GetOpenWeek() && _info.startTime <= now && now <= _info.endTime;
}

bool TreeManager::CheckDataExpired() const {
  // The first comparison keeps an empty period, with both stamps at 0, from counting as expired.
  return _info.startTime < _info.endTime && TimeUtils::GetTimeSeconds() >= _info.endTime;
}

bool TreeManager::CheckExpired() {
  if (!CheckDataExpired()) return false;
  TreeGameRankManager& ladder = TreeGameRankManager::Instance();
  // The rank and the stage must be read before the two resets below, which replace the standings
  // and _info.
  const int rank = ladder.GetSelfRank();
  _endAwards.push_back({_info.treeLevel, rank, ConfigManager::Instance().GetTreeAwardByRank(rank)});
  SaveEndAwards();
  TreeGameManager::Instance().Abandon();
  ResetData();
  ladder.ResetData();
  LongListenerManager::Instance().TreeFinish();
  return true;
}

// The reference is to the live state, so a later reset shows through it.
const TreeInfo& TreeManager::GetInfo() {
  CheckExpired();
  return _info;
}

bool TreeManager::IsMaxTreeLevel() const {
  // Compares water instead of stages, because treeLevel stays at the last stage even after that
  // stage is full.
  return _info.waterCnt >= ConfigManager::Instance().GetTreeMaxTarget();
}

void TreeManager::PushWater(int water) {
  CheckExpired();
  _info.saveWaterCnt = SaturatingAdd(_info.saveWaterCnt, water);
  DealChange();
}

bool TreeManager::PopWater() {
  // An expired period may still have water here. CheckExpired then empties the bank, and the clamp
  // below pours 0.
  if (!CanPopWater()) return false;
  CheckExpired();
  const ConfigManager& config = ConfigManager::Instance();
  // With a target of 100, 70 poured and 50 banked, 30 are missing: the tree gets 30 and 20 stay
  // banked. With only 10 banked, all 10 are poured. The clamp's lower bound stops a negative
  // amount when the target is already passed.
  const int missing = config.GetTreeTargetByLevel(_info.treeLevel) - _info.waterCnt;
  const int poured = std::clamp(missing, 0, _info.saveWaterCnt);
  _info.waterCnt += poured;
  _info.saveWaterCnt -= poured;

  const int newLevel = config.GetNowTreeLevelByWater(_info.waterCnt);
  const bool completed = _info.treeLevel < newLevel;
  // A level beyond the last stage still reports completion but is not stored, since CheckStage
  // would refuse it at the next load.
  if (completed && newLevel <= config.GetTreeCnt()) _info.treeLevel = newLevel;
  for (TreeAwardItem& item : _info.awardList) {
    // Only items in Doing move on, so a claimed award does not become claimable again.
    if (item.state == TaskStateEnum::Doing && item.target <= _info.waterCnt)
      item.state = TaskStateEnum::Award;
  }
  DealChange();
  return completed;
}

// The pointer leads into awardList and holds only until the next period rebuilds that list.
TreeAwardItem* TreeManager::FindClaimable() {
  CheckExpired();
  const auto item = std::ranges::find(_info.awardList, TaskStateEnum::Award, &TreeAwardItem::state);
  return item == _info.awardList.end() ? nullptr : &*item;
}

bool TreeManager::CanGetAward() {
  return FindClaimable() != nullptr;
}

bool TreeManager::GetAward() {
  TreeAwardItem* item = FindClaimable();
  if (item) {
    // The state changes before the award is added, so a claim made during that call would not find
    // this item again.
    item->state = TaskStateEnum::Complete;
    AwardManager::Instance().AddCollectAward(item->award);
  }
  DealChange();
  return item != nullptr;
}

void TreeManager::GameEnd(int score) {
  // An equal score changes nothing, so it is neither announced nor saved.
  if (score <= _info.maxScore) return;
  _info.maxScore = score;
  DealChange();
}

void TreeManager::UpdatePop() {
  // The exchange returns the old flag, so only the first call in a period writes the record. No
  // event is sent.
  if (!std::exchange(_info.isPop, true)) SaveData();
}

void TreeManager::UpdateEnter() {
  if (!std::exchange(_info.isEnter, true)) SaveData();
}

void TreeManager::RemoveEndAward() {
  if (_endAwards.empty()) return;
  // A pointer from GetEndAward no longer refers to the removed award after this; copy what is
  // needed first.
  _endAwards.erase(_endAwards.begin());
  SaveEndAwards();
}

void TreeManager::DealChange() {
  EventManager::Instance().DispatchEvent(Events::Update_Tree_Process);
  SaveData();
}

void TreeManager::SaveData() const {
  SavedRecord::Save(KeyConfig::TreeInfo_Key, _info, "SaveData:");
}

void TreeManager::SaveEndAwards() const {
  SavedRecord::Save(KeyConfig::TreeEndAward_Key, _endAwards, "SaveEndAward:");
}

}  // namespace tavinore
