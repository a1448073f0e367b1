#pragma once

#include "app/saved/DailyRecord.h"
#include "app/saved/KeyConfig.h"
#include "framework/BaseInstance.h"

namespace tavinore {

struct DailyGameInfo {
  bool effectGame = true;  // The day's first game is still to come.
  JSON_FIELDS(effectGame)
};

// Marks the first normal game of each local day, which is dealt easier groups.
class DailyGameManager : public BaseInstance<DailyGameManager> {
 public:
  void InitInfo() { _info.Load(); }

  bool CanEffectGame() {
    _info.TakeNewDay();
    return _info->effectGame;
  }

  void EffectGame() {
    _info.TakeNewDay();
    _info->effectGame = false;
    _info.Save();
  }

 private:
  DailyRecord<DailyGameInfo> _info{KeyConfig::DailyGameDataFirst_Key, "SaveDailyGameData:"};
};

}  // namespace tavinore
