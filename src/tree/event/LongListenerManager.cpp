/*
 * Connects the tree event's background checks and notices to the managers and dialogs that handle
 * them. Init registers two event handlers and two repeating timers, then offers an award left from
 * an earlier period. The end of a period runs through TreeFinish, which shows its notices before
 * it offers the award.
 */
#include "tree/event/LongListenerManager.h"

#include "app/GameEvents.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "home/dialogs/UINoWeb.h"
#include "services/ThirdManager.h"
#include "services/awards/AwardManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "tree/screen/UITreeGame.h"
#include "tree/ui/UITree.h"
#include "tree/ui/UITreeAward.h"
#include "tree/ui/UITreeExpired.h"

namespace tavinore {
namespace {

// The connection is checked every 30 seconds and the expiry every 10, so either may be noticed
// late by up to that long.
constexpr Seconds kSocketInterval = 30s;
constexpr Seconds kExpiryInterval = 10s;
constexpr int kStageChest = 1;

void CheckTreeExpired() {
  TreeManager::Instance().CheckExpired();
}

void OnGetCollect(const std::vector<AwardItem>& items) {
  AwardManager::Instance().ShowBoxAward(kStageChest, items);
}

}  // namespace

void LongListenerManager::Init() {
  InitListener();
  // The offer is not awaited, so Init returns without waiting for the dialog.
  OfferEndAward();
}

void LongListenerManager::InitListener() {
  EventManager& events = EventManager::Instance();
  events.RegisterHandler(Events::OpenWeekActivity, this, [this] { OnOpenWeekAcivity(); });
  events.RegisterHandler(Events::Get_Collect_Award, this, &OnGetCollect);
  TimerManager& timers = TimerManager::Instance();
  timers.Add("checkSocket", kSocketInterval, [this] { CheckSocket(); }, TimerManager::kRepeat);
  timers.Add("checkTreeExpired", kExpiryInterval, CheckTreeExpired, TimerManager::kRepeat);
}

void LongListenerManager::OnOpenWeekAcivity() {
  // In this order: the ladder takes the player's score from the new record.
  TreeManager::Instance().InitTreeInfo();
  TreeGameRankManager::Instance().InitTreeInfo();
}

void LongListenerManager::CheckSocket() {
  UIManager& ui = UIManager::Instance();
  // The screen is tested first, so outside a tree game the connection isn't even queried.
  if (ui.IsViewShow<UITreeGame>() && !ThirdManager::Instance().CheckSocket()) ui.ShowUI<UINoWeb>(true);
}

// The awaits keep the dialogs in sequence. The second test runs after the first dialog's await and
// so goes by the screens shown at that moment. With neither screen shown, the award offer follows
// directly.
Task<> LongListenerManager::TreeFinish() {
  UIManager& ui = UIManager::Instance();
  if (ui.IsViewShow<UITreeGame>()) co_await ui.ShowUI<UITreeExpired>(true);
  if (ui.IsViewShow<UITree>()) co_await ui.ShowUI<UITreeExpired>(false);
  co_await OfferEndAward();
}

Task<> LongListenerManager::OfferEndAward() {
  // Null means that no award is waiting, and then nothing opens.
  const TreeEndAward* end = TreeManager::Instance().GetEndAward();
  if (end) co_await UIManager::Instance().ShowUI<UITreeAward>(end->treeLevel, end->rank, end->award);
}

}  // namespace tavinore
