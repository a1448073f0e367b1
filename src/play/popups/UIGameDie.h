#pragma once

#include "app/GameTypes.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

class BoardScreen;

// Offers a stuck player one revive against a countdown, for a revive card or else a rewarded ad. Each showing
// ends in one Game_Revive or one Game_End; the game screen does the rest.
class UIGameDie : public UIBase {
 public:
  UIGameDie();

  void SetParams(GameMode gameMode) { _gameMode = gameMode; }
  void Back() override { OnBtnClose(); }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  Task<> AniIn();
  Task<> InitLayer();
  Task<> StartTimer();
  void SetTitle(int textId);
  void OnUpdateTime();
  void ShowRankRoot(bool show);

  void OnBtnVideo();
  void OnBtnClose();
  void Revive(bool video);

  int _time = 0;  // Seconds left.
  int _titleText = 0;
  GameMode _gameMode = GameMode::Normal;
  BoardScreen* _rankOwner = nullptr;  // The game screen whose rank bar lies on this popup.
  RewardedAdButton _video;

  Ref<Node> go_title;
  Ref<Text> txt_title;
  Ref<Node> go_other;
  Ref<Node> go_die;
  Ref<Image> img_process;
  Ref<Text> txt_num;
  Ref<Text> txt_tip;
  Ref<Image> img_video;
  Ref<Node> go_video;
  Ref<Text> txt_yes;
  Ref<Node> img_dot;
  Ref<Text> txt_booomCnt;
  Ref<Node> img_ad;
  Ref<Text> txt_close;
  Ref<Node> tran_line;
};

}  // namespace tavinore
