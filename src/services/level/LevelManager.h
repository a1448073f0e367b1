#pragma once

#include <vector>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"

namespace tavinore {

struct LevelInfo {
  int nowExp = 0;
  int level = 1;
  int saveExp = 0;  // Banked, and not applied yet.
  JSON_FIELDS(nowExp, level, saveExp)

  void Reset() { *this = {}; }
};

// The player's level. A finished game banks its score as experience, and the next result screen applies it.
class LevelManager : public BaseInstance<LevelManager> {
 public:
  void InitLevel();
  void ResetLevelAward();

  void AddPushExp(int exp);
  // Applies the banked experience. Gives the merged awards of the levels left behind, for the caller to
  // grant.
  std::vector<AwardItem> PopExp();

  const LevelInfo& GetInfo() const { return _info; }
  // The level as the table knows it: a stored level beyond its last row stands at that row.
  int GetNowLevel() const;
  bool IsMaxLevel() const;
  // How far the way to the next level has come, from 0 to 1; 1 at the highest level.
  float GetLevelProcess() const;

 private:
  void DealLevelDataChange();
  void SaveLevelData() const;

  LevelInfo _info;
};

}  // namespace tavinore
