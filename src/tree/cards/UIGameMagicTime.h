#pragma once

#include <deque>
#include <optional>

#include "framework/ui/UIBase.h"
#include "services/ads/RewardedAdButton.h"
#include "tree/cards/UIMagicCardItem.h"

namespace tavinore {

// Deals a hand of magic cards and has the player keep one; a rewarded ad deals again. Holding the eye shows
// the board beneath. Only a choice closes it, or an empty hand, which uses the choice up.
class UIGameMagicTime : public UIBase {
 public:
  UIGameMagicTime();

  void Back() override {}

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void InitEyeListener();
  void InitCard();
  void SelectCard(std::optional<int> index);
  void LookAtBoard(bool looking);
  void OnBtnChoose();
  void OnBtnRefresh();

  std::optional<int> _selectIndex;  // The marked card's position in the hand.
  std::deque<UIMagicCardItem> _cardList;
  RewardedAdButton _video;

  Ref<Node> btn_mask;
  Ref<Node> go_root;
  Ref<Node> go_cards;
  Ref<Image> img_choose;
  Ref<Text> txt_choose;
  Ref<Image> img_refresh;
  Ref<Node> go_refresh;
  Ref<Text> txt_refresh;
  Ref<Text> txt_magic;
  Ref<Text> txt_tip;
  Ref<Node> img_eye;
};

}  // namespace tavinore
