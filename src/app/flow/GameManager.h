#pragma once

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

// The game hooks: the one place where the results of play are handed to the features that count them.
class GameManager : public BaseInstance<GameManager> {
 public:
  void Init();
  void LoginSuccess();

  // A game that ended by itself; a replay from the pause dialog is not counted.
  void GameEnd(int score, EffectGameType effectGame);
  void TreeGameEnd(int score);
  // `cnt` is 8 for every cleared line.
  void BlockClear(GameMode gameMode, int cnt, bool freeze);
  void TreeBlockClear(int cnt, bool isCombo, bool freeze);
  // The water that TreeBlockClear would bank, with the bonuses of the magic cards held.
  static int GetTreeClearWater(int cnt, bool isCombo, bool freeze);
  void UseProp(int propid, int propcnt);
  void AddGold(int addGold);
  // A spin of either wheel.
  void Lucky();
  void DecryptChallenge();
  void WeekChallenge();
  // Nothing counts these yet.
  void WatchVideo() {}
  void GameStart() {}

 private:
  static Task<> ReportScore(int score);
  static void LogEvent(int propid);
  void Login();
  void DealGameTime() {}
};

}  // namespace tavinore
