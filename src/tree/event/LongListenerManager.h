#pragma once

#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// Watches over the tree event whatever screen is shown: its unlock, the end of a period, a claimed stage
// award, and the connection during a tree game.
class LongListenerManager : public BaseInstance<LongListenerManager> {
 public:
  void Init();

  // Tells a player who is on one of the event's screens that the period is over, and offers its award.
  Task<> TreeFinish();
  // Opens the award dialog for the oldest period whose award is unclaimed, if there is one.
  Task<> OfferEndAward();

 private:
  void InitListener();
  void OnOpenWeekAcivity();
  void CheckSocket();
};

}  // namespace tavinore
