#include "play/result/ScrollerGameResult.h"

#include <algorithm>
#include <tuple>

namespace tavinore {
namespace {

constexpr float kCellWidth = 187;
constexpr float kSelfCellWidth = 207;

constexpr float kPartDistance = 216;
constexpr Seconds kPartDelay = 200ms;
constexpr Seconds kPartTime = 300ms;
constexpr Seconds kPartHold = 1500ms;

}  // namespace

ScrollerGameResult::ScrollerGameResult(Ref<ScrollList> list, const Ref<Node>& cellTemplate)
    : scroller(std::move(list)) {
  _source.Attach(scroller, cellTemplate,
                 {.count = [this] { return GetNumberOfCells(); },
                  .size = [this](int index) { return GetCellViewSize(index); },
                  .fill = [this](UIGameResultItem& item, int index) { RefreshCell(item, index); }});
}

void ScrollerGameResult::SetPlayerList(const LadderStanding& ladder) {
  _playerList = ladder.rows;
  _selfPlace = ladder.selfPlace;
  // The player goes before robots of the same score.
  std::ranges::sort(_playerList, std::greater(),
                    [](const LadderRow& row) { return std::tie(row.score, row.self); });
  // Added after the sort, so that no score is high enough to pass them.
  const LadderRow pad{.show = false};
  _playerList.insert(_playerList.begin(), kPads, pad);
  _playerList.insert(_playerList.end(), kPads, pad);
}

Task<> ScrollerGameResult::MoveAni(int nowRank) {
  for (const ScrollList::Cell& cell : scroller->ActiveCells()) {
    _source.ItemOf(cell.view).MoveAni(cell.index > nowRank ? kPartDistance : -kPartDistance, kPartTime,
                                      kPartDelay);
  }
  co_await Delay(kPartHold);
}

std::optional<Vec2> ScrollerGameResult::ShowGuang() const {
  for (const ScrollList::Cell& cell : scroller->ActiveCells()) {
    if (_playerList.at(cell.index).self) return cell.view->WorldPosition();
  }
  return std::nullopt;
}

float ScrollerGameResult::GetCellViewSize(int index) const {
  if (!_playerList.at(index).self) return kCellWidth;
  return ShowSelf ? kSelfCellWidth : 0;
}

void ScrollerGameResult::RefreshCell(UIGameResultItem& item, int index) const {
  const LadderRow& row = _playerList.at(index);
  // The strip may list only the top of a longer ladder; the player's card still tells the true place.
  item.SetData(row, row.self ? _selfPlace : index - IndexOfPlace(0), ShowSelf);
}

}  // namespace tavinore
