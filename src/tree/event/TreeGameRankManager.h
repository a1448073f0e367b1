#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/BaseInstance.h"
#include "platform/json/Json.h"
#include "tree/event/TreePeriod.h"
#include "tree/event/TreeRankConfigManager.h"

namespace tavinore {

// One row of the ladder.
struct TreePlayer {
  TreePlayer() = default;
  TreePlayer(std::string name, int head, int score, bool self, bool rankShow)
      : name(std::move(name)), head(head), score(score), self(self), rankShow(rankShow) {}

  NpcType type = NpcType::None;
  std::string name;
  int head = 0;
  int score = 0;
  bool self = false;
  std::int64_t showTime = 0;  // Until then the row holds its place unseen.
  std::int64_t lastRefreshTime = 0;
  int dailyRefreshDay = 0;  // The day of the month (UTC) of the robot's last move,
  int dailyRefreshCnt = 0;  // and its moves on that day.
  bool rankShow = false;    // True for every row of the ladder.
  JSON_FIELDS(type, name, head, score, self, showTime, lastRefreshTime, dailyRefreshDay, dailyRefreshCnt,
              rankShow)
};

struct TreeGameRankInfo {
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  std::vector<TreePlayer> playerList;
  JSON_FIELDS(startTime, endTime, playerList)
};

// The tree event's ladder: the player's best score of the period among robots, who appear in waves and
// improve in timed steps. It stands still between calls of CheckUpdate, and is empty until the event is
// unlocked.
class TreeGameRankManager : public BaseInstance<TreeGameRankManager> {
 public:
  void InitInfo();
  // The first period's ladder, with every robot visible at once.
  void InitTreeInfo();
  // The ladder of the period that contains now.
  void ResetData();

  // Plays every step that the robots have missed.
  void CheckUpdate(bool save);
  // Call it before TreeManager learns of the score, which is compared with the best until then.
  void GameEnd(int score);

  // Counts the robots that are not shown yet; 0 without a ladder.
  int GetSelfRank();
  std::optional<TreePlayer> GetSelfPlayer() const;
  // One more than the visible rows, the player's included, that have a higher score.
  int GetScoreRank(int score) const;
  // Every visible row, best first.
  std::vector<TreePlayer> GetVisiblePlayers();
  // The best 34 visible robots, then the player.
  std::vector<TreePlayer> GetTreePlayerList();

  bool MaxRank = false;  // The last game set the period's best.

 private:
  void InitNpcList(const TreePeriod& period, std::int64_t weekStart);
  void AddRobots(NpcType type, std::int64_t weekStart, std::int64_t refreshBase);
  // One step for each robot that is due; true when none was.
  bool CheckUpdateAlgorithm(std::int64_t now);
  void SortPlayer();
  void SaveData() const;

  TreeGameRankInfo _info;
};

}  // namespace tavinore
