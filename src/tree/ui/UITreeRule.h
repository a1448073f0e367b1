#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The tree event's rules, in three illustrated pages.
class UITreeRule : public UIBase {
 public:
  UITreeRule();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void ShowRule(int index);

  Ref<Node> btn_close, btn_next, btn_previous, go_btns;
  Ref<Text> txt_title, txt_content;
  Ref<Image> img_icon;

  int _index = 0;
};

}  // namespace tavinore
