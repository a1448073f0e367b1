/*
 * Keeps a leaderboard as one JSON array in a preference, loaded by the constructor and written
 * back by Add. Add inserts a score and trims the list to the rows that rank in some span; Ranking
 * filters the same list. Both work by counting from the front, so the list must stay sorted.
 */
#include "platform/sdk/local/ScoreBook.h"

#include <algorithm>
#include <ctime>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

namespace tavinore {
namespace {

std::int64_t Now() {
  return Clock::WallMilliseconds() / 1000;
}

// The times that a span covers at present.
class Period {
 public:
  explicit Period(LeaderboardTimeSpan timeSpan) {
    if (timeSpan == LeaderboardTimeSpan::AllTime) return;
    const std::time_t now = Now();
    std::tm today{};
    localtime_r(&now, &today);
    const bool weekly = timeSpan == LeaderboardTimeSpan::Weekly;
    // tm_wday is 0 on Sunday. On a Wednesday firstDay is -3, and the week ends at midnight 4 days
    // ahead.
    const int firstDay = weekly ? -today.tm_wday : 0;
    _begin = Midnight(today, firstDay);
    _end = Midnight(today, firstDay + (weekly ? 7 : 1));
  }

  // The end is excluded, so a score made at midnight belongs to the new day alone.
  bool Holds(std::int64_t time) const { return _begin <= time && time < _end; }

 private:
  static std::int64_t Midnight(std::tm day, int daysLater) {
    day.tm_mday += daysLater;
    day.tm_hour = day.tm_min = day.tm_sec = 0;
    // With -1, mktime works out daylight saving for that date, so a day of 23 or 25 hours still
    // ends at midnight. It also carries a day outside the month into the next or previous one.
    day.tm_isdst = -1;
    return std::mktime(&day);
  }

  std::int64_t _begin = INT64_MIN;
  std::int64_t _end = INT64_MAX;
};

}  // namespace

ScoreBook::ScoreBook(const std::string& leaderboardId) : _key("Leaderboard_" + leaderboardId) {
  const std::string stored = Prefs::GetString(_key, "[]");
  try {
    _entries = Json::ToObject<std::vector<Entry>>(stored);
  } catch (const Json::Error& error) {
    Log::Write(Log::Channel::Warning, _key + " is damaged and was set aside: " + error.what());
    // The text is copied to a second key first, since the next Add writes a fresh list under this
    // one.
    Prefs::SetString(_key + "_damaged", stored);
    Prefs::DeleteKey(_key);
  }
}

void ScoreBook::Add(std::int64_t value) {
  // The test is strict, so a new 80 goes behind the earlier 80s and before a 70.
  const auto place =
      std::ranges::find_if(_entries, [value](const Entry& entry) { return entry.value < value; });
  _entries.insert(place, {value, Now()});

  std::vector<bool> ranked(_entries.size());
  using enum LeaderboardTimeSpan;
  for (const Period& period : {Period(Daily), Period(Weekly), Period(AllTime)}) {
    int count = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
      // One span is enough to keep a row: today's best may stand at place 150 of all time.
      if (period.Holds(_entries[i].time) && ++count <= kKeptPerSpan) ranked[i] = true;
    }
  }
  std::vector<Entry> kept;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (ranked[i]) kept.push_back(std::move(_entries[i]));
  }
  _entries = std::move(kept);
  Prefs::SetString(_key, Json::ToJson(_entries));
  Prefs::Save();
}

std::vector<ScoreBook::Entry> ScoreBook::Ranking(LeaderboardTimeSpan timeSpan) const {
  const Period period(timeSpan);
  std::vector<Entry> ranking;
  for (const Entry& entry : _entries) {
    if (period.Holds(entry.time) && std::ssize(ranking) < kKeptPerSpan) ranking.push_back(entry);
  }
  return ranking;
}

}  // namespace tavinore
