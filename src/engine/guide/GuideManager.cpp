/*
 * Runs three lessons from one saved record, with an unsaved flag for each that tells whether it is
 * running now. The main and refresh lessons share guideState, which Advance raises by one, so the
 * order of the enum is the order of the steps; the freeze lesson has its own bool. Starting a
 * lesson saves at once, and each step goes out as an event.
 */
#include "engine/guide/GuideManager.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/StringUtils.h"
#include "engine/GameConfigManager.h"
#include "services/online/PointManager.h"

namespace tavinore {

BlockGroupItem GuideManager::GroupOf(const gameconf::GuideConfDefine& step) {
  return Json::ToObject<BlockGroupItem>(step.Block);
}

std::vector<Block> GuideManager::TargetOf(const gameconf::GuideConfDefine& step) {
  std::vector<Block> cells;
  for (const auto& cell : StringUtils::ToTuples(step.TargetPos, 2)) cells.push_back({cell[0], cell[1]});
  return cells;
}

void GuideManager::InitInfo() {
  const auto check = [](const GuideInfo& info) {
    RequireInRange(info.guideState, GuideState::None, GuideState::Guide_End2, "guideState");
  };
  _info = SavedRecord::Load<GuideInfo>(KeyConfig::Guide_Key, check).value_or(GuideInfo{});
}

void GuideManager::StartGuide() {
  _info.guideState = GuideState::Guide_1;
  _inGuide = true;
  EventManager::Instance().DispatchEvent(Events::Guide_Step, &GetNowConf());
  Save();
  LogStep();
}

void GuideManager::NextGuide() {
  if (!_inGuide) return;
  // Steps 2 and 3 are not saved as they come, so a restart in mid-guide finds Guide_1, which
  // NeedGuide no longer accepts.
  Advance();
  LogStep();
  // Three rows are all that loading assures, so GetNowConf must not be asked at Guide_End.
  if (_info.guideState != GuideState::Guide_End) {
    EventManager::Instance().DispatchEvent(Events::Guide_Step, &GetNowConf());
    return;
  }
  _inGuide = false;
  Save();
  EventManager::Instance().DispatchEvent(Events::Guide_Success);
}

const gameconf::GuideConfDefine& GuideManager::GetNowConf() const {
  return GameConfigManager::Instance().GetGuideConf().at(static_cast<std::size_t>(_info.guideState) - 1);
}

bool GuideManager::CheckGuideTargetPos(const std::vector<Block>& blocks) const {
  return std::ranges::is_permutation(blocks, TargetOf(GetNowConf()));
}

void GuideManager::StartPropGuide() {
  // Set whatever the state was, so a main guide broken off at Guide_1 does not stand in the way.
  _info.guideState = GuideState::Guide_4;
  _inPropGuide = true;
  EventManager::Instance().DispatchEvent(Events::Guide_Step, nullptr);
  Save();
}

void GuideManager::NextPropGuide() {
  if (!_inPropGuide) return;
  Advance();
  // The flag is updated before the event, so a handler of the last one already sees the lesson as
  // over.
  _inPropGuide = _info.guideState != GuideState::Guide_End2;
  EventManager::Instance().DispatchEvent(Events::Guide_Step, nullptr);
}

void GuideManager::StartFreezeGuide() {
  _info.freezeGuide = true;
  _inFreezeGuide = true;
  Save();
  EventManager::Instance().DispatchEvent(Events::Guide_Step_Freeze, true);
}

void GuideManager::NextFreezeGuide() {
  // The exchange lowers the flag first and lets one event out per start, however often this is
  // called.
  if (std::exchange(_inFreezeGuide, false))
    EventManager::Instance().DispatchEvent(Events::Guide_Step_Freeze, false);
}

void GuideManager::Advance() {
  _info.guideState = static_cast<GuideState>(static_cast<int>(_info.guideState) + 1);
}

void GuideManager::LogStep() const {
  constexpr std::array kNames{PointEnum::NewGuide_Step1, PointEnum::NewGuide_Step2, PointEnum::NewGuide_Step3,
                              PointEnum::NewGuide_End};
  // The four names cover Guide_1 to Guide_End; at would throw for a state of the refresh lesson.
  PointManager::Instance().LogEvent(kNames.at(static_cast<std::size_t>(_info.guideState) - 1));
}

void GuideManager::Save() const {
  SavedRecord::Save(KeyConfig::Guide_Key, _info, "SaveGuideData:");
}

}  // namespace tavinore
