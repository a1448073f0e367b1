#pragma once

#include <cstdint>
#include <optional>

#include "app/saved/DailyRecord.h"
#include "engine/board/Block.h"
#include "framework/BaseInstance.h"

namespace tavinore {

struct SurpriseLuckyInfo {
  bool canLucky = true;      // The wheel may still be triggered today.
  std::int64_t endTime = 0;  // The stamp until which the game screen keeps its wheel button.
  JSON_FIELDS(canLucky, endTime)

  void Reset() { *this = {}; }
};

// The rules of the wheel that turns up inside a game, once a day at most. The game screens count their moves
// here, plant the wheel's prop when CanTrigger allows it, and call Trigger when a clear collects it.
class SurpriseLuckyManager : public BaseInstance<SurpriseLuckyManager> {
 public:
  SurpriseLuckyManager();
  void InitSelf() { _info.Load(); }
  const SurpriseLuckyInfo& GetLuckyInfo() const { return *_info; }
  bool CheckLuckyDataExpired() const { return _info.IsExpired(); }
  void CheckExpired();
  void ResetLuckyInfo();

  void GameStart();
  // The count is not saved, so a resumed game begins it again.
  void GameContinue() { GameStart(); }
  void AddStep();
  bool CanTrigger();
  // Uses up the day's wheel and opens the window in which it can be spun.
  void Trigger();
  bool ExistLuckyTime() const;

  // An ad is ready to pay for the spin.
  bool CanLucky() const;
  // Closes the window of the day on which it was opened, and gives the id of the segment drawn.
  int Lucky();
  // Grants that segment's award and shows it.
  void GetLuckyAwardStr(int id);

  // The board cell that carries the prop; the game screens write it.
  std::optional<Block> surpriseBlock;

 private:
  void DealLuckyChange() const { SaveSurpriseLuckyInfo(); }
  void SaveSurpriseLuckyInfo() const { _info.Save(); }

  int stepLimit = 0;
  int stepCnt = 0;
  DailyRecord<SurpriseLuckyInfo> _info;
};

}  // namespace tavinore
