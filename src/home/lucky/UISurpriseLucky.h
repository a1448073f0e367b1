#pragma once

#include <optional>

#include "framework/ui/UIBase.h"
#include "home/lucky/LuckyWheel.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

// The surprise wheel's dialog, opened from a game: one spin for an ad, after which it closes by itself.
class UISurpriseLucky : public UIBase {
 public:
  UISurpriseLucky();
  void Back() override { OnBtnClose(); }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void OnBtnClose();
  void OnBtnVideo();
  Task<> Lucky();

  bool _isLucky = false;  // The spin has started, and the dialog cannot be left.
  std::optional<LuckyWheel> _wheel;
  RewardedAdButton _video;

  Ref<Text> txt_title;
  Ref<Image> img_video;
  Ref<Node> go_video;
  Ref<Text> txt_video;
  Ref<Node> btn_close;
};

}  // namespace tavinore
