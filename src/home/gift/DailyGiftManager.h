#pragma once

#include <string>

#include "app/saved/DailyRecord.h"
#include "framework/BaseInstance.h"

namespace tavinore {

struct DailyGiftInfo {
  int gameCnt = 0;       // Normal games finished.
  int selectGiftId = 0;  // The box that was opened, from 1.
  JSON_FIELDS(gameCnt, selectGiftId)

  void Reset() { *this = {}; }
};

// The rules of the daily gift: the first finished game of a day earns one box of gold.
class DailyGiftManager : public BaseInstance<DailyGiftManager> {
 public:
  static constexpr int kBoxCount = 3;

  DailyGiftManager();
  void InitDailyGiftInfo() { _info.Load(); }
  void CheckExpired();
  void ResetGiftData();

  void AddGameCnt();
  bool CanGetAward() const { return _info->gameCnt > 0 && _info->selectGiftId <= 0; }
  // Uses up the day's gift and draws its award, which does not depend on the box. The caller pays it.
  std::string ReqGetAward(int selectId);

 private:
  static std::string GetAward();
  void DealDailyGiftDataChange();
  void SaveDailyGift() const { _info.Save(); }

  DailyRecord<DailyGiftInfo> _info;
};

}  // namespace tavinore
