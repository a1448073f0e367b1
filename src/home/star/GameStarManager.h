#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/BaseInstance.h"
#include "platform/json/Json.h"

namespace tavinore {

struct GameStarInfo {
  int nowStar = 0;  // Towards the present level.
  int starLevel = 0;
  int saveStar = 0;  // Banked, and not on the track yet.
  std::int64_t endTime = 0;
  JSON_FIELDS(nowStar, starLevel, saveStar, endTime)

  void Reset() { *this = {}; }
};

// The star event: a track that stars fill level by level, and that starts again when its cycle ends. It
// grants no prize itself.
class GameStarManager : public BaseInstance<GameStarManager> {
 public:
  // Throws for a star table that the track cannot run on.
  void InitGameStar();
  // Starts a cycle, counted from the beginning of this week.
  void ResetGameStarData();
  // Only tells; DealExpired acts on it.
  bool CheckExpired() const;
  void DealExpired();

  // Also empties the bank.
  void AddStar(int addCnt);
  void AddPushStar(int star);
  void PopStar() { AddStar(_info.saveStar); }

  const GameStarInfo& GetInfo() const { return _info; }
  int GetNowLevel() const { return _info.starLevel; }
  // The stars that complete the present level. Past the table, its last row goes on.
  int GetNeedStar() const;
  std::optional<std::string> GetStarAwardByLevelId(int starLevelId) const;
  bool CanLevelUp() const;
  bool IsMaxLevel() const;

 private:
  void DealGameStarDataChange();
  void SaveGameStarData() const;

  GameStarInfo _info;
};

}  // namespace tavinore
