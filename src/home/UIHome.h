#pragma once

#include <optional>

#include "framework/ui/UIBase.h"
#include "home/star/HomeStarPanel.h"
#include "platform/ui/Text.h"
#include "services/level/LevelBar.h"

namespace tavinore {

// Where the player stands outside a game: gold and level, the daily features, the star event, the tree
// event's entry (or the logo in its place) and the play button. It stays invisible until the start-up has
// finished, and the bottom menu comes and goes with it.
class UIHome : public UIBase {
 public:
  UIHome();

  void Back() override;

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void RefreshText() override;

  Task<> Open();
  void TurnLuckyButton();
  void OnSecond();
  void OnBtnTree();

  void UpdateGold();
  void OnUpdateLuckyInfo();
  void OnUpdateDailyGiftInfo();
  void OnUpdateCollectInfo();
  void OnUpdateTreeInfo();
  void UpdateTreeTime();

  Ref<Node> btn_set;
  Ref<Node> btn_collect;
  Ref<Text> txt_collect;
  Ref<Node> btn_addGold;
  Ref<Text> txt_gold;
  Ref<Node> btn_lucky;
  Ref<Node> img_luckyDot;
  Ref<Node> img_luckyTime;
  Ref<Text> txt_luckyTime;
  Ref<Node> go_gift;
  Ref<Node> btn_gift;
  Ref<Text> txt_giftTime;
  Ref<Node> btn_more;
  Ref<Node> img_logo;
  Ref<Text> txt_activityName;
  Ref<Node> go_activity2;
  Ref<Node> btn_activity2;
  Ref<Text> txt_activityName2;
  Ref<Text> txt_activityTime2;
  Ref<Node> img_activity2Dot;
  Ref<Node> btn_play;
  Ref<Text> txt_play;
  Ref<Text> txt_lock;
  Ref<Node> btn_gm;

  std::optional<LevelBar> _levelBar;
  std::optional<HomeStarPanel> _starPanel;
  Tween _luckyTurn;
};

}  // namespace tavinore
