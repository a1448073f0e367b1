/*
 * Answers requests from the device's score books and LocalContent, with each notice coming a frame
 * later through Answer. All scores belong to the one local user, so the first in the ranking
 * serves as the player's score.
 */
#include "platform/sdk/local/LocalGames.h"

#include <algorithm>

#include "platform/sdk/local/Later.h"
#include "platform/sdk/local/LeaderboardScreen.h"
#include "platform/sdk/local/LocalContent.h"
#include "platform/sdk/local/ScoreBook.h"

namespace tavinore {

// The lambda holds the notice and the result by value, so both outlast the request.
template <class Result>
void LocalGames::Answer(std::function<void(Result)> done, Result result) {
  _requests.Start(Later(kNextFrame, [done = std::move(done), result = std::move(result)] { done(result); }));
}

void LocalGames::Authenticate(std::function<void(SignInStatus)> done) {
  Answer(std::move(done), SignInStatus::Success);
}

void LocalGames::ReportScore(const std::string& leaderboardId, std::int64_t score,
                             std::function<void(bool)> done) {
  ScoreBook(leaderboardId).Add(score);
  Answer(std::move(done), true);
}

void LocalGames::LoadScores(const std::string& leaderboardId, LeaderboardTimeSpan timeSpan, int rowCount,
                            PageNotice done) {
  LoadMoreScores({leaderboardId, timeSpan, 0}, rowCount, std::move(done));
}

void LocalGames::LoadMoreScores(const ScorePageToken& token, int rowCount, PageNotice done) {
  // The player's score starts unranked with value 0 and stays so when the ranking is empty.
  ScorePage page{true, LeaderboardScore{.userId = LocalUserId()}, {}, token};
  int rank = 0;
  for (const ScoreBook::Entry& entry : ScoreBook(token.leaderboardId).Ranking(token.timeSpan)) {
    const LeaderboardScore score{++rank, entry.value, LocalUserId()};
    // With 23 scores, an offset of 10 and a row count of 10, ranks 11 to 20 go in and the next
    // offset is 20.
    if (rank > token.offset && std::ssize(page.scores) < rowCount) page.scores.push_back(score);
    if (rank == 1) page.playerScore = score;
  }
  // Moves by the rows really given, so past the last score it stays put.
  page.nextPage.offset += static_cast<int>(page.scores.size());
  Answer(std::move(done), std::move(page));
}

void LocalGames::LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(std::vector<UserProfile>)> done) {
  std::vector<UserProfile> profiles;
  // The id is set over whatever the content gave, so that it matches the userId in the scores. An
  // id asked for twice still gives one profile.
  if (std::ranges::find(ids, LocalUserId()) != ids.end())
    profiles.emplace_back(LocalContent::Get().player()).id = LocalUserId();
  Answer(std::move(done), std::move(profiles));
}

void LocalGames::ShowLeaderboard(const std::string& leaderboardId) {
  SystemScreen::Present(std::make_unique<LeaderboardScreen>(ScoreBook(leaderboardId)));
}

}  // namespace tavinore
