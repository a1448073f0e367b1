#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/BaseInstance.h"
#include "platform/sdk/GamesSdk.h"
#include "platform/task/Task.h"

namespace tavinore {

struct RankInfo {
  bool Valid = false;
  std::optional<LeaderboardScore> mPlayerScore;  // Its rank is kUnranked when the player has no score.
  ScorePageToken mNextPage;
  std::vector<LeaderboardScore> mScores;
};

// The bridge to the games service (sign-in, the leaderboard, profiles), the store's review flow and the
// analytics SDK. Nothing times out, and a waiter may be cancelled at any point.
class GameServiceManager : public BaseInstance<GameServiceManager> {
 public:
  static constexpr int MaxCnt = 30;  // The largest page of scores.
  static constexpr std::size_t kMaxWaitingEvents = 1000;

  void Init();

  Task<bool> DoLogin();
  std::string LocalUserId() const;
  // Signs in first if need be.
  Task<bool> ReportScore(int score);
  // Up to that many top scores; empty when not even the first page came.
  Task<std::optional<RankInfo>> LoadRankScore(LeaderboardTimeSpan timeSpan, int reqCnt);
  // The player had a rank on the leaderboard that was loaded last.
  bool RankPower() const { return _haveRankPower; }
  // The service's own leaderboard screen.
  void ShowRankUI();

  Task<std::vector<UserProfile>> LoadUsers(std::vector<std::string> ids);
  Task<std::optional<UserProfile>> LoadUser(std::string id);
  Task<std::optional<UserProfile>> LoadUserSelf();

  // The in-app review flow.
  Task<> StarGame();

  // Reached through PointManager. Until the SDK is ready the first kMaxWaitingEvents wait for it.
  void LogEvent(std::string_view name);

 private:
  Task<> InitGameServiceAsync();
  void InitAnalytics();
  void InitializeAnalytics();
  void OnSignIn(SignInStatus status);
  Task<> AfterSignIn();
  static Task<ScorePage> LoadFirst(LeaderboardTimeSpan timeSpan, int n);
  static Task<ScorePage> LoadMore(ScorePageToken token, int n);
  void DealRankUIOpen(const ScorePage& page);

  bool _initAnalytics = false;
  bool _haveRankPower = false;
  bool _isLogin = false;
  std::vector<std::string> _waitingEvents;
};

}  // namespace tavinore
