#pragma once

#include <functional>
#include <vector>

#include "app/GameTypes.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/RewardedAdButton.h"

namespace tavinore {

// The award screen, opened by AwardManager. It shows an award that has been granted already, or lets the
// player choose between claiming one and doubling it with an ad. That one is paid as the screen closes, and
// so exactly once.
class UIAward : public UIBase {
 public:
  UIAward();

  void SetParams(std::vector<AwardItem> awardList, bool canDouble, std::function<void()> onPaid = {});
  void Back() override;

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void OnVideoEnd(AdOutcome outcome);

  std::vector<AwardItem> _awardList;
  bool _canDouble = false;
  std::function<void()> _onPaid;
  int _mult = 1;
  RewardedAdButton _video;

  Ref<Node> btn_mask;
  Ref<Text> txt_title;
  Ref<Node> img_guang;
  Ref<Node> go_award;
  Ref<Node> go_btns;
  Ref<Image> img_claim;
  Ref<Text> txt_claim;
  Ref<Image> img_video;
  Ref<Node> go_video;
  Ref<Text> txt_video;
  Ref<Image> img_get;
  Ref<Text> txt_get;
};

}  // namespace tavinore
