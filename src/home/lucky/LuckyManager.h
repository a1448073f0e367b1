#pragma once

#include <string>

#include "app/saved/DailyRecord.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore {

struct LuckyInfo {
  int freeCnt = 1;     // Free spins left.
  int luckyCnt = 0;    // Spins made, the free one included.
  bool award = false;  // The extra award for making them all has been granted.
  JSON_FIELDS(freeCnt, luckyCnt, award)

  void Reset() { *this = {}; }
};

// The rules of the daily wheel: six spins a day, of which the first is free, and an extra award after the
// last.
class LuckyManager : public BaseInstance<LuckyManager> {
 public:
  static constexpr int kSpinsPerDay = 6;

  LuckyManager();
  void InitLuckyInfo() { _luckyInfo.Load(); }
  const LuckyInfo& GetLuckyInfo() const { return *_luckyInfo; }
  std::string GetLuckyKey() const { return _luckyInfo.TodaysKey(); }
  bool CheckLuckyDataExpired() const { return _luckyInfo.IsExpired(); }
  void CheckExpired();
  void ResetLuckyInfo();

  bool CanFreeLucky() const { return _luckyInfo->freeCnt > 0; }
  // A spin of either kind is left.
  bool CanVideoLucky() const { return CanFreeLucky() || _luckyInfo->luckyCnt < kSpinsPerDay; }
  bool CanGetTotalLuckyAward() const { return _luckyInfo->luckyCnt == kSpinsPerDay && !_luckyInfo->award; }
  bool IsLuckyFinish() const { return _luckyInfo->luckyCnt == kSpinsPerDay && _luckyInfo->award; }

  // Uses up a spin and gives the id of the segment drawn, or 0 when none is left.
  int Lucky();
  // Offers that segment's award, with the choice to double it. Completes when it has been paid.
  Task<> GetLuckyAwardStr(int id);
  // Grants the extra award if it is due, and says so once its dialog is shown.
  Task<bool> GetLuckyAward();

 private:
  Task<> GetTotalAward();
  void DealLuckyChange();
  void SaveLuckyInfo() const { _luckyInfo.Save(); }

  DailyRecord<LuckyInfo> _luckyInfo;
};

}  // namespace tavinore
