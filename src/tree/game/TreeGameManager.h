#pragma once

#include "engine/logic/GameLogic.h"
#include "framework/BaseInstance.h"
#include "tree/game/CardRule.h"

namespace tavinore {

// The tree mode's game. It has score milestones in place of the ladder, banks water for the tree, and lets
// magic cards change scores, energy, freezes and the weights of shapes.
class TreeGameManager : public GameLogic, public BaseInstance<TreeGameManager> {
 public:
  TreeGameManager();

  // One prop for so many energy milestones.
  void CreateEnergy(int energyCnt);
  // Sends Choose_Card, for the screen to show or carry out.
  void OpenCard(const CardRule& rule);
  // The score that is still on its way to the counter will pass a card's milestone.
  bool IsCardOnItsWay() const;
  // Its period is over: the running game is no longer saved and earns nothing, and a stored one is dropped.
  void Abandon();

 private:
  void OnGameStart() override;
  void OnGameContinue() override;
  void OnGameEnd(bool normalEnd) override;
  void OnScore(int nowScore) override;
  void OnClear(LineClear& clear) override;
  void BeforeDeal() override { RefreshBlockRate(); }
  int TakeExtraFreezeTurns() override;

  // Ends a period that is over, and this game with it.
  bool StillCounts();
  static void RefreshBlockRate();
};

}  // namespace tavinore
