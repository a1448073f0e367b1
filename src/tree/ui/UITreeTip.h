#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Introduces a period of the tree event, once, and offers the way to the tree.
class UITreeTip : public UIBase {
 public:
  UITreeTip();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void ShowGuang();
  Task<> OnBtnPlay();

  Ref<Node> img_guang;
  Ref<Text> txt_title, txt_time, txt_content;
  Ref<Image> img_play;
  Ref<Text> txt_play, txt_later;
};

}  // namespace tavinore
