#pragma once

#include <algorithm>
#include <string>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"

namespace tavinore {

inline constexpr int kHeadCount = 12;

// The sprite of an avatar, 1 to kHeadCount.
std::string HeadSpritePath(int head);

// The statistics of the normal mode.
struct GameModeData {
  int gameCnt = 0;
  int maxScore = 0;
  int effectGameCnt = 0;  // The present run of games judged Effect_Game_True.
  JSON_FIELDS(gameCnt, maxScore, effectGameCnt)
};

struct PlayerInfo {
  int gold = 0;
  std::string name;
  int head = 0;
  bool openWeekActivity = false;  // The tree event is unlocked.
  GameModeData game;
  JSON_FIELDS(gold, name, head, openWeekActivity, game)
};

// The player's profile. Every change sends Update_PlayerInfo and is saved at once.
class PlayerInfoManager : public BaseInstance<PlayerInfoManager> {
 public:
  void InitPlayerInfo();
  void ResetPlayerInfo();
  const PlayerInfo& GetPlayerInfo() const { return _playerInfo; }

  int GetGold() const { return _playerInfo.gold; }
  // What every gold counter shows: the gold, less what is saved already but whose coins have not landed.
  int GetShownGold() const { return _playerInfo.gold - std::min(_goldToLand, _playerInfo.gold); }
  void AddGold(int addGold, GoldShown shown = GoldShown::AtOnce);
  // The coins of that much gold have landed on the counters.
  void LandGold(int gold);
  // False, and nothing changes, when there is too little.
  bool CostGold(int cost);

  // Empty until the player or an account names them.
  const std::string& GetName() const { return _playerInfo.name; }
  // The name, or until there is one the default name of the present language.
  std::string GetShownName() const;
  // An empty name is no name, and changes nothing.
  void UpdateName(std::string name);
  int GetHead() const { return _playerInfo.head; }
  void SelectedHead(int head);
  static int GetRandomHead();

  bool GetOpenWeek() const { return _playerInfo.openWeekActivity; }
  void SetOpenWeek(bool show);

  const GameModeData& GetGameModeData() const { return _playerInfo.game; }
  int GetMaxScore() const { return _playerInfo.game.maxScore; }
  int GetGameCnt() const { return _playerInfo.game.gameCnt; }
  int GetGameEffectCnt() const { return _playerInfo.game.effectGameCnt; }
  // Reaches the store with the next change.
  void ClearEffectGameCnt() { _playerInfo.game.effectGameCnt = 0; }
  // Counts a finished normal game, which may unlock the tree event.
  void UpdateGameModeData(int score, EffectGameType effectGame);

 private:
  void CheckOpenWeek();
  void DealPlayerInfoChange();
  void SavePlayerInfo() const;

  PlayerInfo _playerInfo;
  int _goldToLand = 0;  // Not saved: after a restart no coins are on their way.
};

}  // namespace tavinore
