/*
 * Simulates a leaderboard of robots around the player's own row. A new ladder is filled with
 * robots in waves, gets the player's row, and is then brought up to the present by CheckUpdate,
 * which replays the robots' timed steps pass by pass. Ranks are positions in the one list that
 * SortPlayer orders, so the methods that rank by position sort first. The list is saved after a
 * catch-up that asks for it and after a new best score.
 */
#include "tree/event/TreeGameRankManager.h"

#include <algorithm>
#include <span>

#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/RandUtils.h"
#include "app/utils/Require.h"
#include "app/utils/TimeUtils.h"
#include "engine/ladder/GameRobotConfigManager.h"
#include "framework/LogManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore {
namespace {

using gameconf::TreeRankScoreConfDefine;
using gameconf::TreeRankUpdateConfDefine;

constexpr std::int64_t kHour = 3600;
constexpr int kLateWaveHours = 24;  // When the robots that no wave took appear.
constexpr int kLowestTargetPlace = 100;
// With the player's own row added, the list shown has at most 35 rows.
constexpr std::size_t kListedRobots = 34;
// Turns the product of two configured rates into a percentage: a product of 5,000,000 is 50
// percent.
constexpr std::int64_t kRatesPerPercent = 100'000;

// Run on a loaded ladder before it is used. The player's row is exempt from the robot limits, so
// the player's score may lie above kMaxRobotScore.
void CheckLadder(const TreeGameRankInfo& info) {
  Require(std::ranges::count(info.playerList, true, &TreePlayer::self) == 1,
          "the player needs exactly one row");
  for (const TreePlayer& row : info.playerList) {
    RequireInRange(row.head, 1, kHeadCount, "head");
    RequireAtLeast(row.score, 0, "score");
    if (row.self) continue;
    RequireInRange(row.type, kRobotKinds.front(), kRobotKinds.back(), "type");
    RequireInRange(row.score, 0, kMaxRobotScore, "score");
    RequireInRange(row.lastRefreshTime, 0, TimeUtils::kLatestStamp, "lastRefreshTime");
  }
}

int DayOfMonth(std::int64_t time) {
  const std::chrono::year_month_day date(
      std::chrono::floor<std::chrono::days>(TimeUtils::GetDateTimeByTime(time)));
  return static_cast<int>(static_cast<unsigned>(date.day()));
}

// Whether the robot at that position moves in the step that it has just taken; a move is counted for its day.
bool DrawMove(TreePlayer& robot, int index, const TreeRankUpdateConfDefine& kind,
              const TreeRankScoreConfDefine& pace) {
  // The index counts from 0 and the leader is exempt. With maxRank 3, ranks 2 and 3 stay put,
  // while rank 1 and those from rank 4 down may move.
  if (index != 0 && index < kind.maxRank) return false;
  // Goes by the day of the replayed step, not today, so each day of a long absence has its own
  // allowance of moves.
  const int day = DayOfMonth(robot.lastRefreshTime);
  const bool sameDay = day == robot.dailyRefreshDay;
  if (sameDay && robot.dailyRefreshCnt >= kind.dailyCnt) return false;
  // At 50 percent a draw of 50 moves the robot and a draw of 51 doesn't. The 64-bit operand keeps
  // the product from overflowing int.
  if (std::int64_t{pace.rateChange} * kind.updateRate / kRatesPerPercent < RandUtils::GetRandomInt(1, 100))
    return false;
  robot.dailyRefreshCnt = sameDay ? robot.dailyRefreshCnt + 1 : 1;
  robot.dailyRefreshDay = day;
  return true;
}

// A robot takes a score between two rows above it; at the top, where there are none, it gains a share of the
// best.
std::int64_t ScoreAfterMove(std::span<const int> scores, int index, const TreeRankUpdateConfDefine& kind,
                            const TreeRankScoreConfDefine& pace) {
  if (index > 0) {
    const int climb = RandUtils::GetRandomIntSafe(kind.rankChangeMin, kind.rankChangeMax);
    // The move has already been counted for the day, even though the score stays.
    if (climb <= 0) return scores[index];
    // The place counts from 1. From index 9 (rank 10) a climb of 3 gives place 7, and the new
    // score falls between those of ranks 7 and 6. From index 150 a climb of 5 would give 146,
    // which is cut to 100. A climb to place 1 or beyond goes on to the gain below.
    const int place = std::min(index - climb + 1, kLowestTargetPlace);
    if (place > 1)
      return RandUtils::GetRandomIntSafe(SaturatingAdd(scores[place - 1], 1), scores[place - 2] - 1);
  }
  // The configured bounds are hundredths of a percent. A draw of 10 with a best score of 2000 adds
  // 200, so a robot at 500 reaches 700.
  const std::int64_t percent =
      RandUtils::GetRandomIntSafe(pace.scoreChangeMin / 100, pace.scoreChangeMax / 100);
  return scores[index] + percent * scores.front() / 100;
}

}  // namespace

void TreeGameRankManager::InitInfo() {
  MaxRank = false;
  // A ladder already in memory is kept. Otherwise the saved one is loaded, and a fresh one is made
  // only once the open week is set.
  if (!_info.playerList.empty()) return;
  if (auto saved = SavedRecord::Load<TreeGameRankInfo>(KeyConfig::TreeGameRank_Key, CheckLadder)) {
    _info = std::move(*saved);
  } else if (PlayerInfoManager::Instance().GetOpenWeek()) {
    ResetData();
  }
}

void TreeGameRankManager::InitTreeInfo() {
  // With a week start of 0 the waves' show times lie a few hours into 1970, so all the robots are
  // visible at once.
  InitNpcList(TreePeriod::GetFirstOpenTime(), 0);
}

void TreeGameRankManager::ResetData() {
  // Here the waves count from the start of the week, so robots appear as their hours come round.
  InitNpcList(TreePeriod::GetExpiredTime(), TimeUtils::GetWeekFirstTime());
}

void TreeGameRankManager::InitNpcList(const TreePeriod& period, std::int64_t weekStart) {
  // Replacing the whole record also empties the player list, so no rows of the former ladder
  // remain.
  _info = {.startTime = period.startTime, .endTime = period.endTime};
  for (const NpcType type : kRobotKinds) AddRobots(type, weekStart, period.cycleStart);
  const PlayerInfoManager& profile = PlayerInfoManager::Instance();
  // The score comes from TreeManager, so its record has to be up to date before a ladder is built.
  _info.playerList.emplace_back(profile.GetName(), profile.GetHead(), TreeManager::Instance().GetMaxScore(),
                                true, true);
  // The robots start at the period's cycleStart, so this replays the steps that have fallen due
  // since then, and saves the result.
  CheckUpdate(true);
}

void TreeGameRankManager::AddRobots(NpcType type, std::int64_t weekStart, std::int64_t refreshBase) {
  const TreeRankConfigManager& config = TreeRankConfigManager::Instance();
  const gameconf::TreeNpcConfDefine& npc = *config.GetNpcConfByType(type);
  int made = 0;
  const auto addWave = [&](int count, int hours) {
    // The count of robots made is shared by the waves, so together they stop at npc.cnt. With cnt
    // 10 and waves of 4 and 5, the last call asks for 10 but adds only 1.
    for (; count > 0 && made < npc.cnt; --count, ++made) {
      TreePlayer& robot = _info.playerList.emplace_back();
      robot.type = type;
      robot.name = GameRobotConfigManager::Instance().GetRobotConfRandom().Name;
      robot.head = PlayerInfoManager::GetRandomHead();
      robot.score = RandUtils::GetRandomInt(npc.InitSorceMin, npc.InitSorceMax);
      robot.showTime = weekStart + hours * kHour;
      robot.lastRefreshTime = refreshBase;
      robot.rankShow = true;
    }
  };
  for (const auto& wave : config.GetNpcRefreshConfByType(type)) {
    addWave(RandUtils::GetRandomInt(wave.initCntMin, wave.InitCntMax), wave.initTime);
  }
  addWave(npc.cnt, kLateWaveHours);
}

void TreeGameRankManager::CheckUpdate(bool save) {
  if (_info.playerList.empty()) return;
  LogManager& log = LogManager::Instance();
  log.Log("CheckUpdateStart:{0}", TimeUtils::GetTimeMilliSeconds());
  // Read once, so that the passes work towards a fixed moment. A pass takes each robot at most one
  // step further, and the loop ends with the first pass that finds none due. This needs updateTime
  // above zero, or a due robot would stay due.
  const std::int64_t now = TimeUtils::GetTimeSeconds();
  int passes = 1;
  while (!CheckUpdateAlgorithm(now)) ++passes;
  log.Log("CheckUpdateEnd:{0}", TimeUtils::GetTimeMilliSeconds());
  log.Log("{}", passes);
  // The last pass moved nobody, so the rows are in order.
  if (save) SaveData();
}

bool TreeGameRankManager::CheckUpdateAlgorithm(std::int64_t now) {
  const TreeRankConfigManager& config = TreeRankConfigManager::Instance();
  // The robots try harder the better the player stands. A ladder saved under a larger table may have no row.
  const TreeRankScoreConfDefine* pace = config.GetTreeRankScoreConfByType(GetSelfRank());
  // Every move of a pass sees the ladder as the pass found it.
  std::vector<int> scores(_info.playerList.size());
  // GetSelfRank has just sorted the rows, so the scores run downwards and an index is a rank less
  // one. ScoreAfterMove relies on that order.
  std::ranges::transform(_info.playerList, scores.begin(), &TreePlayer::score);

  bool caughtUp = true;
  for (int index = 0; index < std::ssize(scores); ++index) {
    TreePlayer& robot = _info.playerList[index];
    if (robot.self) continue;
    const TreeRankUpdateConfDefine& kind = *config.GetTreeRankUpdateConfByType(robot.type);
    // With an updateTime of 2, a last step at hour 0 and the present at hour 5, the steps at hours
    // 2 and 4 are replayed; the next, at hour 6, has to wait.
    const std::int64_t due = robot.lastRefreshTime + kind.updateTime * kHour;
    if (due > now) continue;
    // Set to the due time rather than to now, so the part of an interval already elapsed isn't
    // lost. It must precede DrawMove, which reads the day from it.
    robot.lastRefreshTime = due;
    caughtUp = false;
    // Without a pace row the robot's clock still advances, so the catch-up ends, but its score
    // stays.
    if (!pace || !DrawMove(robot, index, kind, *pace)) continue;
    // The clamp keeps a robot's score within the range that CheckLadder accepts on the next load.
    robot.score = std::clamp(Saturate(ScoreAfterMove(scores, index, kind, *pace)), 0, kMaxRobotScore);
  }
  return caughtUp;
}

void TreeGameRankManager::GameEnd(int score) {
  // Compares with the best score that TreeManager holds, so this has to run before the new score
  // is recorded there. An equal score is no new best.
  MaxRank = score > TreeManager::Instance().GetMaxScore();
  const auto self = std::ranges::find_if(_info.playerList, &TreePlayer::self);
  if (!MaxRank || self == _info.playerList.end()) return;
  self->score = score;
  SaveData();
}

// The rank counts from 1, and 0 means that there is no row for the player. Robots whose show time
// hasn't come count too, unlike in GetScoreRank.
int TreeGameRankManager::GetSelfRank() {
  SortPlayer();
  const auto self = std::ranges::find_if(_info.playerList, &TreePlayer::self);
  return self == _info.playerList.end() ? 0 : static_cast<int>(self - _info.playerList.begin()) + 1;
}

std::optional<TreePlayer> TreeGameRankManager::GetSelfPlayer() const {
  const auto self = std::ranges::find_if(_info.playerList, &TreePlayer::self);
  return self == _info.playerList.end() ? std::nullopt : std::optional(*self);
}

int TreeGameRankManager::GetScoreRank(int score) const {
  const auto isAhead = [score, now = TimeUtils::GetTimeSeconds()](const TreePlayer& row) {
    // Only higher scores count, so a tie goes in favour of the score asked about: among 500, 300
    // and 300, a score of 300 ranks second.
    return row.showTime <= now && row.score > score;
  };
  return 1 + static_cast<int>(std::ranges::count_if(_info.playerList, isAhead));
}

std::vector<TreePlayer> TreeGameRankManager::GetVisiblePlayers() {
  SortPlayer();
  std::vector<TreePlayer> rows = _info.playerList;
  // Works on a copy, so the hidden robots stay in the ladder and go on taking steps.
  std::erase_if(rows,
                [now = TimeUtils::GetTimeSeconds()](const TreePlayer& row) { return row.showTime > now; });
  return rows;
}

std::vector<TreePlayer> TreeGameRankManager::GetTreePlayerList() {
  std::vector<TreePlayer> rows = GetVisiblePlayers();
  // The player is taken out before the cut and appended after it, so the row is present at any
  // rank. It comes last and not at its place by score.
  std::erase_if(rows, [](const TreePlayer& row) { return row.self; });
  rows.resize(std::min(rows.size(), kListedRobots));
  if (auto self = GetSelfPlayer()) rows.push_back(std::move(*self));
  return rows;
}

void TreeGameRankManager::SortPlayer() {
  // On equal scores true sorts above false, which puts the player ahead of the robots.
  const auto standing = [](const TreePlayer& row) { return std::pair(row.score, row.self); };
  // Few rows move between two sorts, which is an insertion sort's best case.
  std::vector<TreePlayer>& rows = _info.playerList;
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    if (row == rows.begin() || standing(row[-1]) >= standing(*row)) continue;
    // The rows before this one are already in order. The search finds the first that stands lower,
    // and the rotation moves the row in front of it: 50, 40, 30, 45 becomes 50, 45, 40, 30. Equal
    // rows keep their order.
    std::rotate(std::ranges::upper_bound(rows.begin(), row, standing(*row), std::greater(), standing), row,
                row + 1);
  }
}

void TreeGameRankManager::SaveData() const {
  SavedRecord::Save(KeyConfig::TreeGameRank_Key, _info, "SaveRankData:");
}

}  // namespace tavinore
