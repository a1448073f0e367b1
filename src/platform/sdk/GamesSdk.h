/*
 * Sets the contract between the game and whichever games service runs. A score load answers with a
 * page that carries its own continuation: passing nextPage to LoadMoreScores goes on where that
 * page ended. Scores name players by id only, so names and avatars take a LoadUsers call with
 * those ids.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace tavinore {

enum class SignInStatus { Success, InternalError, Canceled };
// Numbered from 1, so Weekly is 2 and AllTime is 3, and a zero matches no span.
enum class LeaderboardTimeSpan { Daily = 1, Weekly, AllTime };

struct LeaderboardScore {
  static constexpr int kUnranked = -1;

  int rank = kUnranked;  // From 1.
  std::int64_t value = 0;
  std::string userId;
  JSON_FIELDS(rank, value, userId)
};

// Where a page of scores starts.
struct ScorePageToken {
  std::string leaderboardId;
  LeaderboardTimeSpan timeSpan = LeaderboardTimeSpan::AllTime;
  // How many scores come before the page: with an offset of 10, it starts at rank 11.
  int offset = 0;
  JSON_FIELDS(leaderboardId, timeSpan, offset)
};

struct ScorePage {
  // False until a service sets it, so a default page does not pass for an empty leaderboard.
  bool valid = false;
  std::optional<LeaderboardScore> playerScore;
  std::vector<LeaderboardScore> scores;
  ScorePageToken nextPage;
  JSON_FIELDS(valid, playerScore, scores, nextPage)
};

struct UserProfile {
  std::string id;
  std::string userName;
  std::string image;  // The avatar's sprite; empty when there is none.
  JSON_FIELDS(id, userName, image)
};

// A games service: sign-in, public leaderboards and profiles. Every notice comes on the main loop.
class GamesSdk {
 public:
  using PageNotice = std::function<void(ScorePage)>;

  virtual ~GamesSdk() = default;
  virtual void Activate(bool debugLog) = 0;
  virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
  virtual std::string LocalUserId() const = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score,
                           std::function<void(bool)> done) = 0;
  virtual void LoadScores(const std::string& leaderboardId, LeaderboardTimeSpan timeSpan, int rowCount,
                          PageNotice done) = 0;
  virtual void LoadMoreScores(const ScorePageToken& token, int rowCount, PageNotice done) = 0;
  // Unknown ids are left out.
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(std::vector<UserProfile>)> done) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace tavinore
