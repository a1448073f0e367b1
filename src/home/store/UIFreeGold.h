/*
 * Declares the free gold dialog, which keeps the offer it shows and pays, and a rewarded ad button
 * that it drives.
 */
#pragma once

#include "app/config/SystemConfig.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

// Offers the store table's free gold for watching an ad.
class UIFreeGold : public UIBase {
 public:
  UIFreeGold();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void RefreshText() override;

  void OnBtnVideo();

  Ref<Node> btn_close;
  Ref<Text> txt_title;
  Ref<Text> txt_tip;
  Ref<Node> img_guang;
  Ref<Image> img_video;
  Ref<Node> go_content;
  Ref<Text> txt_gold;

  // Borrowed from the config table and never deleted here; null until OnInit sets it.
  const gameconf::StoreConfDefine* _offer = nullptr;
  RewardedAdButton _video;
};

}  // namespace tavinore
