#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Tells a player in a tree game or on the tree screen that the period is over, and takes them out of it.
class UITreeExpired : public UIBase {
 public:
  UITreeExpired();

  void SetParams(bool isGame) { _isGame = isGame; }
  void Back() override { OnBtnBack(); }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  Task<> InitLayer();
  Task<> OnBtnBack();

  Ref<Node> go_startPos, go_root, go_conent;
  Ref<Image> img_ok;
  Ref<Text> txt_ok, txt_content;

  bool _playing = false;  // The notice is still dropping in.
  bool _isGame = false;
};

}  // namespace tavinore
