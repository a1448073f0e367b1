#pragma once

#include <string>
#include <vector>

#include "app/GameEvents.h"
#include "framework/BaseInstance.h"
#include "platform/json/Json.h"

namespace tavinore {

// A row of the ladder.
struct Player {
  std::string name;
  int head = 0;
  int score = 0;
  bool self = false;
  bool show = false;
  JSON_FIELDS(name, head, score, self, show)
};

inline constexpr int kBottomRank = 35;

struct GameRankInfo {
  int rankLevel = 1;
  int tmpLastRank = kBottomRank;   // The best place of the present game.
  int nextEnergy = 0;              // The next score that plants an energy prop.
  std::vector<Player> playerList;  // The highest score first.
  int maxScore = 0;                // The best game at this level that left the bottom place.
  bool needUpLevel = false;        // The last game took first place.
  JSON_FIELDS(rankLevel, tmpLastRank, nextEnergy, playerList, maxScore, needUpLevel)
};

// The normal mode's ladder of robots with fixed scores. Each place gained plants a copy prop and each
// thousand points an energy prop; first place takes the next game to a new level with new robots.
class GameRankManager : public BaseInstance<GameRankManager> {
 public:
  static constexpr int EnergyCreateNum = 1000;

  void InitInfo();
  void GameStart();
  void UpdateScore(int score);
  void GameEnd(int score);
  // The level that was won, until a result screen has paid its award; otherwise 0.
  int GetOwedLevel() const { return _owedLevel; }
  // True once for each level won; the caller grants its award in the same frame.
  bool TakeOwedLevel();
  // Sorts, sends Update_GameRank_Process and saves.
  void DealDataChange(RankUpdateType type);

  const GameRankInfo& GetInfo() const { return _info; }
  // An equal score does not count as ahead.
  int GetRankByScore(int score) const;
  const Player* GetSelfPlayer() const;
  int GetSelfScore() const;
  int GetNextEnergy() const { return _info.nextEnergy; }

  bool MaxRank = false;  // The game that just ended set a new maxScore.

 private:
  void CreateRankGroup();
  void SetSelfScore(int score);
  void SetOwedLevel(int level);

  GameRankInfo _info;
  int _owedLevel = 0;
};

}  // namespace tavinore
