#pragma once

#include <vector>

#include "app/GameEvents.h"
#include "app/ui/ListSource.h"
#include "framework/ui/UIBase.h"
#include "home/rank/UIGameRankItem.h"
#include "services/online/GameServiceManager.h"

namespace tavinore {

using ScrollerGameRank = ListSource<UIGameRankItem>;

// The bottom menu's leaderboard page: the games service's top scores of all time, the week or the day, and
// the player's own place.
class UIGameRank : public UIBase {
 public:
  UIGameRank();

  // Without the bottom menu there is no way off the page, so it closes as soon as it is shown.
  static bool CanStayOpen();

  void Back() override { LeaveFor(HomeType::Home); }

 private:
  struct Tab {
    LeaderboardTimeSpan span;
    int textId;
    Ref<Image> button;
    Ref<Text> label;
  };

  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void OpenPage(LeaderboardTimeSpan span);
  Task<> LoadPage();
  Task<> ShowSelf(LeaderboardScore own);
  void ShowSelfName();
  void UpdateTabs();
  void OnUpdatePlayerInfo();
  void LeaveFor(HomeType page);

  LeaderboardTimeSpan _page = LeaderboardTimeSpan::AllTime;
  RankInfo _data;  // The last page that was valid.
  ScrollerGameRank _scroll;
  bool _isLoading = false;
  std::vector<Tab> _tabs;

  Ref<Text> txt_gold;
  Ref<Node> btn_addGold;
  Ref<Text> txt_rank;
  Ref<ScrollList> es_rank;
  Ref<Node> go_item;
  Ref<Node> go_empty;
  Ref<Text> txt_empty;
  Ref<Node> btn_set;
  Ref<Node> go_self;
  Ref<Image> rawimg_selfHead;
  Ref<Text> txt_selfName;
  Ref<Text> txt_selfScore;
  Ref<Text> txt_selfRank;
};

}  // namespace tavinore
