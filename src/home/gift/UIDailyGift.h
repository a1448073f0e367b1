#pragma once

#include <array>

#include "framework/ui/UIBase.h"
#include "home/gift/DailyGiftManager.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

// The daily gift's dialog. The player opens one of three boxes, then takes its gold or doubles it with an ad.
// Either way the gold is paid as the dialog is left, and so exactly once.
class UIDailyGift : public UIBase {
 public:
  UIDailyGift();
  void Back() override;

 private:
  struct Box {
    Ref<Node> group;
    Ref<Node> body;
    Ref<Node> lid;
    // Where the view put them.
    Vec2 bodyPosition;
    Vec2 lidPosition;
  };

  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void OnAnimationShow() override;
  void RefreshText() override;
  void OnHide() override;

  void StopIdleLoops();
  Task<> OpenBox(int selectId);
  void ClaimAward(int selectId);
  void RevealAward();
  void OnBtnClose();
  void OnBtnVideo();
  Task<> CloseWhenOpened();
  void PayAndHide(int mult);

  bool _isPlay = false;  // A box is opening.
  bool _isOpen = false;  // A box was chosen during this showing.
  int _awardCnt = 0;
  std::array<Box, DailyGiftManager::kBoxCount> _boxes;
  RewardedAdButton _video;

  Ref<Text> txt_title;
  Ref<Text> txt_tip;
  Ref<Node> go_gifts;
  Ref<Node> go_award;
  Ref<Node> img_guang;
  Ref<Text> txt_award;
  Ref<Node> go_btns;
  Ref<Image> img_get;
  Ref<Text> txt_get;
  Ref<Image> img_video;
  Ref<Node> go_video;
  Ref<Text> txt_video;
  Ref<Node> btn_close;
};

}  // namespace tavinore
