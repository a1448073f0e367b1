#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

namespace gameconf {
struct PropConfDefine;
}

// The buy screen has no settings of its own yet: its prices are rows of PropConf.
struct BuyPropConfig {};

// Sells one prop, for gold or for a rewarded ad.
class UIBuyProp : public UIBase {
 public:
  UIBuyProp();

  void SetParams(int propid);

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override { _video.Cancel(); }

  void UpdateGold();
  void OnBtnExchange();
  void OnBtnVideo();
  void Deliver();

  int _propid = 0;
  const gameconf::PropConfDefine* _propConf = nullptr;
  RewardedAdButton _video;

  Ref<Node> btn_mask;
  Ref<Text> txt_gold;
  Ref<Node> btn_addGold;
  Ref<Text> txt_title;
  Ref<Node> btn_close;
  Ref<Text> txt_content;
  Ref<Image> img_video;
  Ref<Node> go_video;
  Ref<Text> txt_free;
  Ref<Image> img_exchange;
  Ref<Node> go_exchange;
  Ref<Text> txt_exchange;
  Ref<Image> img_icon;
};

}  // namespace tavinore
