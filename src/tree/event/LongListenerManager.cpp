#include "tree/event/LongListenerManager.h"

#include "app/GameEvents.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore {
namespace {

constexpr Seconds kSocketInterval = 30s;
constexpr Seconds kExpiryInterval = 10s;

}  // namespace

void LongListenerManager::Init() {
  InitListener();
  OfferEndAward();
}

void LongListenerManager::InitListener() {
  EventManager& events = EventManager::Instance();
  events.RegisterHandler(Events::OpenWeekActivity, this, [this] { OnOpenWeekAcivity(); });
  TimerManager& timers = TimerManager::Instance();
  timers.Add("checkSocket", kSocketInterval, [this] { CheckSocket(); }, TimerManager::kRepeat);
  timers.Add(
      "checkTreeExpired", kExpiryInterval, [] { TreeManager::Instance().CheckExpired(); },
      TimerManager::kRepeat);
}

void LongListenerManager::OnOpenWeekAcivity() {
  // In this order: the ladder takes the player's score from the new record.
  TreeManager::Instance().InitTreeInfo();
  TreeGameRankManager::Instance().InitTreeInfo();
}

void LongListenerManager::CheckSocket() {}

Task<> LongListenerManager::TreeFinish() {
  co_return;
}

Task<> LongListenerManager::OfferEndAward() {
  co_return;
}

}  // namespace tavinore
