#pragma once

#include "platform/host/SystemScreen.h"
#include "platform/sdk/local/ScoreBook.h"

namespace tavinore {

// The local games service's own leaderboard: a tab for each time span, and its scores a page at a time.
//
// Its view has @btn_close; @btn_day, @btn_week and @btn_all, each with a @go_chosen; @go_rows, whose children
// are one page of rows; @go_empty; @btn_previous, @btn_next and @txt_page.
class LeaderboardScreen : public SystemScreen {
 public:
  explicit LeaderboardScreen(ScoreBook book);

 private:
  void OnClick(std::string_view button, std::function<void()> action) const;
  void ShowPage(LeaderboardTimeSpan timeSpan, int page);
  void ShowPager(int pageCount) const;

  ScoreBook _book;
  LeaderboardTimeSpan _timeSpan = LeaderboardTimeSpan::AllTime;
  int _page = 0;
};

}  // namespace tavinore
