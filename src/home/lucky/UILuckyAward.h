#pragma once

#include <string>

#include "framework/ui/UIBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Opens a gift box over the extra award for the day's last spin. The award has been granted already.
class UILuckyAward : public UIBase {
 public:
  UILuckyAward();
  void SetParams(std::string award) { _award = std::move(award); }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  Task<> Open();

  std::string _award;

  Ref<Node> go_awards;
  Ref<Image> img_icon;
  Ref<Text> txt_num;
  Ref<Image> img_icon2;
  Ref<Text> txt_num2;
  Ref<Skeleton> go_effect;
  Ref<Image> img_ok;
  Ref<Text> txt_claim;
};

}  // namespace tavinore
