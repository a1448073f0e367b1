#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/GamesSdk.h"

namespace tavinore {

// One leaderboard's scores, a row for each game, kept in the preference store. Days and weeks are the
// device's own, and a week starts on Sunday.
class ScoreBook {
 public:
  // A score that is not among so many best of any time span is forgotten.
  static constexpr int kKeptPerSpan = 100;

  struct Entry {
    std::int64_t value = 0;
    std::int64_t time = 0;  // Unix seconds.
    JSON_FIELDS(value, time)
  };

  explicit ScoreBook(const std::string& leaderboardId);

  void Add(std::int64_t value);
  // Best first; of equal scores, the earlier.
  std::vector<Entry> Ranking(LeaderboardTimeSpan timeSpan) const;

 private:
  std::string _key;
  std::vector<Entry> _entries;  // In ranking order.
};

}  // namespace tavinore
