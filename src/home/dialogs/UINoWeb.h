#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Tells the player that the network is missing. Confirmed in a tree game while it is still missing, it leads
// home.
class UINoWeb : public UIBase {
 public:
  UINoWeb();

  void SetParams(bool inGame = false) { _inGame = inGame; }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void RefreshText() override;

  Task<> OnBtnOk();

  Ref<Text> txt_title;
  Ref<Text> txt_content;
  Ref<Image> img_ok;
  Ref<Text> txt_ok;
  Ref<Node> btn_close;

  bool _inGame = false;
};

}  // namespace tavinore
