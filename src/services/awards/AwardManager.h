#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// Grants award lists, and presents them on the award screen or the chest screen. One is presented at a time;
// those asked for meanwhile follow in order, also when the task that asked has been cancelled.
class AwardManager : public BaseInstance<AwardManager> {
 public:
  // Grants the list at once, unless the player is shown the choice to double it: then the screen grants it.
  // Completes when the screen is shown, not when it closes.
  Task<> ShowAward(std::vector<AwardItem> awardItemList, bool canDouble, bool show);
  Task<> ShowAward(int propid, int propcnt, bool canDouble, bool show);
  // Gives the parsed list. The empty text is no award.
  Task<std::vector<AwardItem>> ShowAward(std::string award, bool canDouble, bool show);

  // Shows the choice to double a list. `onPaid` is called in the frame that grants it.
  Task<> OfferToDouble(std::vector<AwardItem> awardItemList, std::function<void()> onPaid);

  // Shows a list that the caller has granted, its gold to be shown as the coins land. Completes when the
  // screen is shown.
  Task<> ShowGrantedAward(std::vector<AwardItem> awardItemList);

  // Opens chest 1, 2 or 3 (the richest) over a list that the caller has granted, as ShowGrantedAward.
  // Completes when it is shown.
  Task<> ShowBoxAward(int boxNumber, std::vector<AwardItem> awardItemList);

  // Waits until every award and chest asked for before this call has been shown and closed.
  Wait UntilClosed() const;

  // The gold is shown by the coins that the award's screen, or its caller, sends flying (ShowGoldAni).
  void AddAward(const std::vector<AwardItem>& items, int mult, GoldShown shown = GoldShown::WhenCoinsLand);

  // A tree stage's award, whose first pair is a collection item. Get_Collect_Award then asks for its chest.
  void AddCollectAward(std::string_view award);
  // The tree ladder's final award: a chest for the first three places, the award screen for the others.
  void AddTreeEndAward(int rank, std::string_view award);

  static int GoldOf(const std::vector<AwardItem>& items);
  static std::vector<AwardItem>& MergeAwardItem(std::vector<AwardItem>& mergeList,
                                                const std::vector<AwardItem>& newList);

 private:
  // Gives its turn. The gold held back from the counters for the screen to bring is landed if it cannot.
  template <class Screen, class... Args>
  int Enqueue(int heldGold, Args... args);
  template <class Screen, class... Args>
  Task<> Present(int turn, int heldGold, Args... args);
  Wait UntilShown(int turn) const;
  void AddChestContents(const std::vector<AwardItem>& items);

  // Turns count from 1.
  int _lastAsked = 0;
  int _lastShown = 0;
  int _lastClosed = 0;
};

}  // namespace tavinore
