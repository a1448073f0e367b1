#pragma once

#include <optional>

#include "framework/ui/UIBase.h"
#include "play/result/LadderStrip.h"
#include "play/result/ResultChain.h"
#include "services/level/LevelBar.h"

namespace tavinore {

// The screen that closes a game of either mode (GameResult/UI/ResultScreen.prefab): the best score, the
// ladder, the player's gold and level. It plays the steps of its ResultChain; a mode says how its game ended
// and where the big button leads.
class ResultScreen : public UIBase {
 public:
  void Back() override { OnBtnHome(); }

 protected:
  explicit ResultScreen(std::string_view resName);

  virtual GameResult ReadResult() const = 0;
  virtual int LadderTitleText() const = 0;
  virtual Task<> OnBtnPlay() = 0;

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void UpdatePlayerInfo();
  Task<> FlyScoreAni(int score);
  void PutAwayFlyingScore();
  Task<> ShowScoreComplete();
  Task<> OnBtnHome();

  Ref<Text> txt_newScore;
  Ref<Text> txt_nowScore;
  Ref<Text> txt_ranking;
  Ref<Text> txt_record;
  Ref<Image> img_play;
  Ref<Node> go_play;
  Ref<Text> txt_tree;
  Ref<Node> btn_addGold;
  Ref<Text> txt_gold;
  Ref<Node> btn_home;
  Ref<Node> go_effect;

  std::optional<LadderStrip> _ladder;
  std::optional<LevelBar> _levelBar;
  Ref<Node> _flyingScore;
  ResultChain _chain;
};

}  // namespace tavinore
