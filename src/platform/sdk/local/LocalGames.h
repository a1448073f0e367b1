#pragma once

#include "platform/sdk/GamesSdk.h"
#include "platform/task/Task.h"

namespace tavinore {

// A games service of one player, who needs no account and no network. Its leaderboards list the games played
// on this device.
class LocalGames : public GamesSdk {
 public:
  void Activate(bool /*debugLog*/) override {}
  void Authenticate(std::function<void(SignInStatus)> done) override;
  std::string LocalUserId() const override { return "local"; }
  void ReportScore(const std::string& leaderboardId, std::int64_t score,
                   std::function<void(bool)> done) override;
  void LoadScores(const std::string& leaderboardId, LeaderboardTimeSpan timeSpan, int rowCount,
                  PageNotice done) override;
  void LoadMoreScores(const ScorePageToken& token, int rowCount, PageNotice done) override;
  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<UserProfile>)> done) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

 private:
  template <class Result>
  void Answer(std::function<void(Result)> done, Result result);

  TaskScope _requests;
};

}  // namespace tavinore
