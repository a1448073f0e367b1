#pragma once

#include <optional>

#include "framework/ui/UIBase.h"
#include "home/lucky/LuckyWheel.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

// The daily wheel's dialog: the wheel, a track of the day's spins and the button that spins, for free or
// after an ad. After the last spin it hands over to UILuckyAward.
class UILucky : public UIBase {
 public:
  UILucky();
  void Back() override { OnBtnClose(); }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void InitLayer();
  void UpdateGold();
  void UpdateProcess();
  void CheckFreeLucky();
  void OnBtnClose();
  void OnBtnStore();
  void OnBtnVideo();
  Task<> Lucky();
  Task<> Rotate(int id);
  Task<> CheckGetFinishAward();

  bool _isLucky = false;  // A spin is running, and the dialog cannot be left.
  int _rotateCnt = 0;
  std::optional<LuckyWheel> _wheel;
  RewardedAdButton _video;

  Ref<Text> txt_gold;
  Ref<Node> btn_addGold;
  Ref<Text> txt_title;
  Ref<Node> img_process;
  Ref<Text> txt_tip;
  Ref<Node> tran_process;
  Ref<Image> img_video;
  Ref<Node> go_video;
  Ref<Text> txt_video;
  Ref<Node> img_ad;
  Ref<Node> btn_close;
};

}  // namespace tavinore
