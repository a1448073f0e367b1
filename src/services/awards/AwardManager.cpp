/*
 * Grants award lists as gold, props and collection items, and presents them one screen at a time.
 * A request for a screen gets a turn from Enqueue; Present waits for the turn before it to close,
 * shows its own screen and then lets the next one go. _lastAsked, _lastShown and _lastClosed carry
 * that order. Where gold is granted before its screen opens, the amount travels with the turn, so
 * that it can still be landed if the screen fails to open.
 */
#include "services/awards/AwardManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/GameEvents.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "home/collect/CollectManager.h"
#include "platform/core/Math.h"
#include "services/awards/UIAward.h"
#include "services/awards/UIBoxAward.h"
#include "services/effects/UIEffect.h"
#include "services/props/PropManager.h"

namespace tavinore {

namespace {

// Also gives the chest number, as this minus the rank: rank 1 opens chest 3 and rank 3 opens chest
// 1.
constexpr int kFirstRankWithoutChest = 4;

bool IsCollectItem(const AwardItem& item) {
  return PropManager::Instance().IsCollectProp(item.awardId);
}

}  // namespace

// Present runs as a task of its own, so cancelling the caller does not stop it and leave the turns
// behind it waiting. The caller uses the returned turn to wait for its screen.
template <class Screen, class... Args>
int AwardManager::Enqueue(int heldGold, Args... args) {
  const int turn = ++_lastAsked;
  Present<Screen>(turn, heldGold, std::move(args)...);
  return turn;
}

template <class Screen, class... Args>
Task<> AwardManager::Present(int turn, int heldGold, Args... args) {
  // Turn 1 finds _lastClosed at 0 and goes straight on. Turn 3, asked for while turn 1 is open,
  // waits until _lastClosed is 2, then for the coins still flying.
  if (_lastClosed != turn - 1) {
    co_await WaitUntil([this, turn] { return _lastClosed == turn - 1; });
    co_await UIEffect::UntilGoldAniEnds();
  }
  UIManager& screens = UIManager::Instance();
  co_await screens.UntilClosed<Screen>();
  // The screen sends the coins of the gold held back for it flying as it closes. Without them that gold would
  // not reach the counters until the next start.
  if (!co_await screens.Entrust<Screen>(std::move(args)...)) PlayerInfoManager::Instance().LandGold(heldGold);
  // Set even when the screen could not be opened, or whoever waits in UntilShown would never go
  // on.
  _lastShown = turn;
  co_await screens.UntilClosed<Screen>();
  // Lets turn + 1 start. A path that skipped this would block every later turn.
  _lastClosed = turn;
}

Wait AwardManager::UntilShown(int turn) const {
  return WaitUntil([this, turn] { return _lastShown >= turn; });
}

// The turn is copied when the call is made, so awards asked for later do not prolong the wait. If
// nothing was ever asked for, 0 >= 0 ends it at once.
Wait AwardManager::UntilClosed() const {
  return WaitUntil([this, turn = _lastAsked] { return _lastClosed >= turn; });
}

Task<> AwardManager::ShowAward(std::vector<AwardItem> awardItemList, bool canDouble, bool show) {
  if (!show) {
    // Without a screen there is no choice to offer, so canDouble has no effect here.
    AddAward(awardItemList, 1);
    co_return;
  }
  // Before any wait, so that the grant is saved together with the caller's "claimed" mark, and before the
  // screen is asked for, which may land the gold at once.
  if (!canDouble) AddAward(awardItemList, 1);
  // With canDouble nothing has been granted yet, so no gold is held back.
  const int turn = Enqueue<UIAward>(canDouble ? 0 : GoldOf(awardItemList), awardItemList, canDouble);
  co_await UntilShown(turn);
}

Task<> AwardManager::ShowAward(int propid, int propcnt, bool canDouble, bool show) {
  return ShowAward(std::vector<AwardItem>{{propid, propcnt}}, canDouble, show);
}

Task<std::vector<AwardItem>> AwardManager::ShowAward(std::string award, bool canDouble, bool show) {
  std::vector<AwardItem> items = StringExtension::GetAwardItems(award);
  if (!award.empty()) co_await ShowAward(items, canDouble, show);
  co_return items;
}

Task<> AwardManager::OfferToDouble(std::vector<AwardItem> awardItemList, std::function<void()> onPaid) {
  co_await UntilShown(Enqueue<UIAward>(0, std::move(awardItemList), true, std::move(onPaid)));
}

Task<> AwardManager::ShowGrantedAward(std::vector<AwardItem> awardItemList) {
  // Counted in its own statement: function arguments have no fixed order of evaluation, so the
  // move below could empty the list first.
  const int heldGold = GoldOf(awardItemList);
  co_await UntilShown(Enqueue<UIAward>(heldGold, std::move(awardItemList), false));
}

Task<> AwardManager::ShowBoxAward(int boxNumber, std::vector<AwardItem> awardItemList) {
  const int heldGold = GoldOf(awardItemList);
  co_await UntilShown(
      Enqueue<UIBoxAward>(heldGold, fmt::format("bx{0}_show_1", boxNumber), std::move(awardItemList)));
}

// Whatever is not gold goes to PropManager, so the collection paths remove their items first,
// through AddChestContents. Counts saturate instead of overflowing.
void AwardManager::AddAward(const std::vector<AwardItem>& items, int mult, GoldShown shown) {
  for (const AwardItem& item : items) {
    const int count = SaturatingMultiply(mult, item.awardCnt);
    if (item.awardId == PropId::GoldId) {
      PlayerInfoManager::Instance().AddGold(count, shown);
    } else {
      PropManager::Instance().AddPropCnt(item.awardId, count);
    }
  }
}

// Works on a copy, because the callers still need the full list, collection item included, for the
// event or the chest.
void AwardManager::AddChestContents(const std::vector<AwardItem>& items) {
  std::vector<AwardItem> goldAndProps = items;
  std::erase_if(goldAndProps, IsCollectItem);
  AddAward(goldAndProps, 1);
}

void AwardManager::AddCollectAward(std::string_view award) {
  const std::vector<AwardItem> items = StringExtension::GetAwardItems(award);
  CollectManager::Instance().AddCollect(StringExtension::GetFirstId(award), TimeUtils::GetTimeSeconds());
  AddChestContents(items);
  // Sent last, since the chest it asks for is opened over a list already granted.
  EventManager::Instance().DispatchEvent(Events::Get_Collect_Award, items);
}

// Ranks count from 1. The collection item is looked for anywhere in the list, and without one only
// the gold and props are granted.
void AwardManager::AddTreeEndAward(int rank, std::string_view award) {
  if (rank >= kFirstRankWithoutChest) {
    ShowAward(std::string(award), false, true);
    return;
  }
  const std::vector<AwardItem> items = StringExtension::GetAwardItems(award);
  if (const auto trophy = std::ranges::find_if(items, IsCollectItem); trophy != items.end()) {
    CollectManager::Instance().AddCollect(trophy->awardId, TimeUtils::GetTimeSeconds());
  }
  AddChestContents(items);
  ShowBoxAward(kFirstRankWithoutChest - rank, items);
}

int AwardManager::GoldOf(const std::vector<AwardItem>& items) {
  int gold = 0;
  for (const AwardItem& item : items) {
    if (item.awardId == PropId::GoldId) gold = SaturatingAdd(gold, item.awardCnt);
  }
  return gold;
}

// Changes mergeList in place and returns that same list. Ids repeated within newList are merged
// too: 5 of an id, merged with 3 and 2 more of it, become one entry of 10.
std::vector<AwardItem>& AwardManager::MergeAwardItem(std::vector<AwardItem>& mergeList,
                                                     const std::vector<AwardItem>& newList) {
  for (const AwardItem& item : newList) {
    const auto same = std::ranges::find(mergeList, item.awardId, &AwardItem::awardId);
    if (same == mergeList.end()) {
      mergeList.push_back(item);
    } else {
      same->awardCnt = SaturatingAdd(same->awardCnt, item.awardCnt);
    }
  }
  return mergeList;
}

}  // namespace tavinore
