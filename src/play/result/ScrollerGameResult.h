#pragma once

#include <optional>
#include <vector>

#include "app/ui/ListSource.h"
#include "play/result/LadderCards.h"

namespace tavinore {

// The data source of the result screen's ladder: the rows best first, between three invisible pads at each
// end, which let the first and the last place be scrolled to the middle.
class ScrollerGameResult {
 public:
  static constexpr int kPads = 3;
  static constexpr int IndexOfPlace(int place) { return place + kPads - 1; }

  ScrollerGameResult(Ref<ScrollList> list, const Ref<Node>& cellTemplate);

  // Reload the list after any of these.
  void SetPlayerList(const LadderStanding& ladder);
  void Clear() { _playerList.clear(); }
  bool ShowSelf = true;  // Off: the player's row takes no room.

  int GetNumberOfCells() const { return static_cast<int>(_playerList.size()); }
  // Parts the cards in view after that index, to leave a gap for the player's.
  Task<> MoveAni(int nowRank);
  // Where the player's cell is in the world, if it is in view.
  std::optional<Vec2> ShowGuang() const;

 private:
  float GetCellViewSize(int index) const;
  void RefreshCell(UIGameResultItem& item, int index) const;

  Ref<ScrollList> scroller;
  ListSource<UIGameResultItem> _source;
  std::vector<LadderRow> _playerList;
  int _selfPlace = 1;
};

}  // namespace tavinore
