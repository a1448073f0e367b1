/*
 * Turns SDK calls that answer through callbacks into tasks: AwaitNotice hands the SDK a done
 * callback, and the task resumes with the value passed to it. Init starts analytics and the
 * sign-in without waiting for either. A successful sign-in sets _isLogin, fills in a missing
 * player name and loads a first score, which settles RankPower. Events logged before analytics is
 * ready are held in _waitingEvents and sent at the end of InitializeAnalytics.
 */
#include "services/online/GameServiceManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/config/ServiceConfig.h"
#include "app/profile/PlayerInfoManager.h"
#include "framework/DeviceUtils.h"
#include "platform/sdk/Sdks.h"

namespace tavinore {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};
constexpr std::array kStatusNames{"Success", "InternalError", "Canceled"};

GamesSdk& Games() {
  return *Sdks::Get().games;
}

const std::string& LeaderboardId() {
  return ServiceConfig::Get().LeaderboardId;
}

}  // namespace

void GameServiceManager::Init() {
  // The flags are reset before the SDK calls, whose callbacks set them again. Events that already
  // wait are kept.
  _initAnalytics = _haveRankPower = _isLogin = false;
  InitAnalytics();
  InitGameServiceAsync();
}

Task<> GameServiceManager::InitGameServiceAsync() {
  co_await DoLogin();
}

Task<bool> GameServiceManager::DoLogin() {
  if (_isLogin) co_return true;
  Games().Activate(/*debugLog=*/true);
  co_await AwaitNotice<SignInStatus>([this](auto done) {
    // OnSignIn runs before done, so _isLogin is up to date when the task resumes and returns it.
    // As it runs in the SDK's callback and not after the wait, a success also counts when the
    // waiter has been cancelled.
    Games().Authenticate([this, done](SignInStatus status) {
      OnSignIn(status);
      done(status);
    });
  });
  co_return _isLogin;
}

void GameServiceManager::OnSignIn(SignInStatus status) {
  LogManager::Instance().Log("SignIn:{}", kStatusNames.at(static_cast<int>(status)));
  // Sign-ins may overlap, and one that fails does not undo one that succeeded.
  if (status != SignInStatus::Success) return;
  _isLogin = true;
  AfterSignIn();
}

Task<> GameServiceManager::AfterSignIn() {
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  // Only an empty name is filled in from the profile; a name that the player already has stays.
  if (player.GetName().empty()) {
    if (const auto profile = co_await LoadUserSelf()) player.UpdateName(profile->userName);
  }
  // One row is enough, because the page also carries the player's own score, and that is what sets
  // _haveRankPower.
  co_await LoadRankScore(LeaderboardTimeSpan::AllTime, 1);
}

std::string GameServiceManager::LocalUserId() const {
  return Games().LocalUserId();
}

Task<bool> GameServiceManager::ReportScore(int score) {
  if (!co_await DoLogin()) co_return false;
  const bool reported =
      co_await AwaitNotice<bool>([score](auto done) { Games().ReportScore(LeaderboardId(), score, done); });
  LogManager::Instance().Log("ReportScore:{}", reported ? "True" : "False");
  co_return reported;
}

// Loads in pages of at most MaxCnt. A request for 70 asks for 30, 30 and then 10. A page with
// fewer scores than were asked for is taken as the last one and ends the loop early.
Task<std::optional<RankInfo>> GameServiceManager::LoadRankScore(LeaderboardTimeSpan timeSpan, int reqCnt) {
  int asked = std::min(reqCnt, MaxCnt);
  ScorePage page = co_await LoadFirst(timeSpan, asked);
  DealRankUIOpen(page);
  if (!page.valid) co_return std::nullopt;

  RankInfo data{true, page.playerScore, page.nextPage, page.scores};
  for (int remaining = reqCnt - asked; remaining > 0 && std::ssize(page.scores) >= asked;
       remaining -= asked) {
    asked = std::min(remaining, MaxCnt);
    page = co_await LoadMore(data.mNextPage, asked);
    // A later page that fails ends the loading, but the scores gathered so far are still returned.
    if (!page.valid) break;
    data.mNextPage = page.nextPage;
    data.mScores.insert(data.mScores.end(), page.scores.begin(), page.scores.end());
  }
  co_return data;
}

Task<ScorePage> GameServiceManager::LoadFirst(LeaderboardTimeSpan timeSpan, int n) {
  ScorePage page = co_await AwaitNotice<ScorePage>(
      [&](auto done) { Games().LoadScores(LeaderboardId(), timeSpan, n, done); });
  LogManager::Instance().Log("LoadFirst:{}", Json::ToJson(page));
  co_return page;
}

Task<ScorePage> GameServiceManager::LoadMore(ScorePageToken token, int n) {
  ScorePage page =
      co_await AwaitNotice<ScorePage>([&](auto done) { Games().LoadMoreScores(token, n, done); });
  LogManager::Instance().Log("LoadMore:{}", Json::ToJson(page));
  co_return page;
}

void GameServiceManager::DealRankUIOpen(const ScorePage& page) {
  // A failed page, or one without the player's score, says nothing about the rank, so the flag
  // keeps its earlier value.
  if (page.valid && page.playerScore) _haveRankPower = page.playerScore->rank != LeaderboardScore::kUnranked;
}

void GameServiceManager::ShowRankUI() {
  Games().ShowLeaderboard(LeaderboardId());
}

// The ids are taken by value, so the task owns them while the SDK works and the caller's list may
// go.
Task<std::vector<UserProfile>> GameServiceManager::LoadUsers(std::vector<std::string> ids) {
  auto profiles =
      co_await AwaitNotice<std::vector<UserProfile>>([&ids](auto done) { Games().LoadUsers(ids, done); });
  LogManager::Instance().Log("LoadUsers:{}", Json::ToJson(profiles));
  co_return profiles;
}

Task<std::optional<UserProfile>> GameServiceManager::LoadUser(std::string id) {
  const std::vector<UserProfile> profiles = co_await LoadUsers({id});
  // An unknown id or a failed load can leave the list empty, and front must not be called on an
  // empty vector.
  if (profiles.empty()) co_return std::nullopt;
  co_return profiles.front();
}

Task<std::optional<UserProfile>> GameServiceManager::LoadUserSelf() {
  return LoadUser(LocalUserId());
}

Task<> GameServiceManager::StarGame() {
  ReviewSdk& review = *Sdks::Get().review;
  const auto info =
      co_await AwaitNotice<std::optional<ReviewInfo>>([&](auto done) { review.RequestReviewFlow(done); });
  // The launch needs the info from the request, so without it the flow ends here quietly.
  if (info) co_await AwaitNotice<bool>([&](auto done) { review.LaunchReviewFlow(*info, done); });
}

void GameServiceManager::InitAnalytics() {
  Sdks::Get().analytics->CheckAndFixDependencies([this](const std::string& status) {
    // With another status _initAnalytics stays false, so LogEvent goes on storing events up to its
    // limit and none is sent.
    if (status == AnalyticsSdk::kAvailable) {
      InitializeAnalytics();
    } else {
      LogManager::Instance().Error("Could not resolve all of the analytics SDK's dependencies: " + status);
    }
  });
}

void GameServiceManager::InitializeAnalytics() {
  AnalyticsSdk& analytics = *Sdks::Get().analytics;
  analytics.SetCollectionEnabled(true);
  LogManager::Instance().Log("Set user properties.");
  analytics.SetUserProperty(AnalyticsSdk::kSignUpMethod, "Google");
  const std::string deviceId = DeviceUtils::GetDeviceId();
  analytics.SetUserId(deviceId);
  // Crash reports get the same id as analytics, so both services know the player by one name.
  Sdks::Get().crashReport->SetUserId(deviceId);
  analytics.SetSessionTimeout(kSessionTimeout);
  _initAnalytics = true;
  // The user id and the session timeout are set by now, so the held events are logged under them.
  // The exchange empties the list, so a second initialization does not send them again.
  for (const std::string& name : std::exchange(_waitingEvents, {})) analytics.LogEvent(name);
}

void GameServiceManager::LogEvent(std::string_view name) {
  if (_initAnalytics) {
    Sdks::Get().analytics->LogEvent(name);
  } else if (_waitingEvents.size() < kMaxWaitingEvents) {
    // The name is only a view, so the list stores its own copy. Once the list is full, later
    // events are dropped and the earliest are kept.
    _waitingEvents.emplace_back(name);
  }
}

}  // namespace tavinore
