#pragma once

#include <optional>

#include "app/ui/SettingSwitches.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The settings: the three switches, and the ways to the language picker, the privacy page and the exit.
class UIGameSet : public UIBase {
 public:
  UIGameSet();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  Task<> OnBtnExit();

  Ref<Text> txt_title;
  Ref<Node> btn_close;
  Ref<Image> img_exitBtn;
  Ref<Node> img_exit;
  Ref<Image> img_language;
  Ref<Node> go_language;
  Ref<Text> txt_language;
  Ref<Image> img_privacy;
  Ref<Node> go_privacy;
  Ref<Text> txt_privacy;

  std::optional<SettingSwitches> _switches;
};

}  // namespace tavinore
