/*
 * Draws ranked scores into a fixed set of rows in the view. Every tab and pager click ends in
 * ShowPage, which stores the span and page, ranks the book's scores anew, refills or hides each
 * row and has ShowPager set the page text and buttons. No row is created for a score, so the
 * number of rows in the view is the page size.
 */
#include "platform/sdk/local/LeaderboardScreen.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>

#include "platform/sdk/local/LocalContent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

struct Tab {
  std::string_view button;
  LeaderboardTimeSpan timeSpan;
};
constexpr std::array<Tab, 3> kTabs{{{"@btn_day", LeaderboardTimeSpan::Daily},
                                    {"@btn_week", LeaderboardTimeSpan::Weekly},
                                    {"@btn_all", LeaderboardTimeSpan::AllTime}}};
constexpr float kPressedScale = 0.94f;
constexpr float kDisabledAlpha = 0.35f;

// Local time to the minute, or empty text when the time cannot be converted.
std::string DateText(std::time_t time) {
  std::tm local{};
  return localtime_r(&time, &local) ? fmt::format("{:%Y-%m-%d  %H:%M}", local) : std::string();
}

void FillRow(const Ref<Node>& row, int rank, const ScoreBook::Entry& entry) {
  const UserProfile player = LocalContent::Get().player();
  row->Find<Text>("@txt_rank")->SetNumber(rank);
  // A player without a name is shown by the words of the name's tag.
  const Ref<Text> name = row->Find<Text>("@txt_name");
  name->SetText(player.userName.empty() ? LocalContent::Get().text(name->Tag()) : player.userName);
  row->Find<Text>("@txt_date")->SetText(DateText(entry.time));
  row->Find<Text>("@txt_score")->SetNumber(entry.value);
  // Without an avatar the row keeps the sprite it has.
  if (!player.image.empty()) row->Find<Image>("@img_head")->SetSprite(player.image);
  // On the first page, a row that has a podium shows that in place of its number.
  const Ref<Node> podium = row->TryFind("@go_podium");
  // With ten rows, rank 2 sits at index 1 and matches, while rank 12 sits there on the second page
  // and does not.
  const bool onPodium = podium && rank == row->SiblingIndex() + 1;
  if (podium) podium->SetActive(onPodium);
  row->Find("@txt_rank")->SetActive(!onPodium);
}

}  // namespace

LeaderboardScreen::LeaderboardScreen(ScoreBook book)
    : SystemScreen("Leaderboard", LocalContent::Get().leaderboardView), _book(std::move(book)) {
  LocalContent::Get().Label(View());
  OnClick("@btn_close", [this] { Dismiss(); });
  // ShowPage takes the page unchecked; ShowPager keeps it in range by disabling this button on the
  // first page and the next one on the last.
  OnClick("@btn_previous", [this] { ShowPage(_timeSpan, _page - 1); });
  OnClick("@btn_next", [this] { ShowPage(_timeSpan, _page + 1); });
  // Back to the first page, since the current one may not exist in the other span.
  for (const Tab& tab : kTabs) OnClick(tab.button, [this, tab] { ShowPage(tab.timeSpan, 0); });
  ShowPage(_timeSpan, 0);
}

void LeaderboardScreen::OnClick(std::string_view button, std::function<void()> action) const {
  const Ref<Node> node = View()->Find(button);
  PointerHandlers handlers;
  handlers.down = [node](const PointerEvent&) { node->SetLocalScale(kPressedScale); };
  handlers.up = [node](const PointerEvent&) { node->SetLocalScale(1); };
  handlers.click = std::move(action);
  node->SetPointerHandlers(std::move(handlers));
}

void LeaderboardScreen::ShowPage(LeaderboardTimeSpan timeSpan, int page) {
  _timeSpan = timeSpan;
  _page = page;
  for (const Tab& tab : kTabs)
    View()->Find(tab.button)->Find("@go_chosen")->SetActive(tab.timeSpan == timeSpan);

  const auto ranking = _book.Ranking(timeSpan);
  const int count = static_cast<int>(ranking.size());
  const Ref<Node> rows = View()->Find("@go_rows");
  const int pageSize = rows->ChildCount();
  for (int i = 0; i < pageSize; ++i) {
    // Pages and rows count from 0: with ten rows, row 3 of page 1 takes index 13, which is rank
    // 14.
    const int index = page * pageSize + i;
    rows->Child(i)->SetActive(index < count);
    if (index < count) FillRow(rows->Child(i), index + 1, ranking[index]);
  }
  View()->Find("@go_empty")->SetActive(ranking.empty());
  // Rounds up: 23 scores at ten to a page make (23 + 9) / 10 = 3 pages. An empty ranking gives 0,
  // raised to 1 so that the pager reads 1 / 1. The view needs at least one row, as their number is
  // the divisor.
  ShowPager(std::max((count + pageSize - 1) / pageSize, 1));
}

void LeaderboardScreen::ShowPager(int pageCount) const {
  const auto enable = [this](std::string_view button, bool enabled) {
    const Ref<Node> node = View()->Find(button);
    node->SetInteractable(enabled);
    node->SetAlpha(enabled ? 1 : kDisabledAlpha);
  };
  View()->Find<Text>("@txt_page")->SetText(fmt::format("{} / {}", _page + 1, pageCount));
  enable("@btn_previous", _page > 0);
  enable("@btn_next", _page + 1 < pageCount);
}

}  // namespace tavinore
