#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Asks whether to leave the game. The back key, pressed again, says yes.
class UIExit : public UIBase {
 public:
  UIExit();

  void Back() override;

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void RefreshText() override;

  Ref<Text> txt_title;
  Ref<Text> txt_content;
  Ref<Image> img_ok;
  Ref<Text> txt_ok_text;
  Ref<Image> img_no;
  Ref<Text> txt_no_text;
  Ref<Node> btn_close;
};

}  // namespace tavinore
