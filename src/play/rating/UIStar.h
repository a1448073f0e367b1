#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// Asks for one to five stars. Five lead to the store's review flow, fewer to the feedback dialog.
class UIStar : public UIBase {
 public:
  UIStar();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  Task<> PlayIntro();
  Task<> ChooseStars(int count);
  void SetStar(int number, bool lit);
  void EnableStars(bool enabled);
  void ShowMood();

  Task<> Submit();
  void OnBtnClose();

  bool _playing = false;  // The stars are following a choice.
  bool _submitting = false;
  int _star = 0;

  Ref<Node> btn_close;
  Ref<Image> img_emoji;
  Ref<Image> img_star;  // The submit button.
  Ref<Node> go_icons;
  Ref<Image> img_icon;
  Ref<Image> img_icon2;
  Ref<Text> txt_txt1;
  Ref<Text> txt_txt2;
  Ref<Text> txt_txt3;
  Ref<Node> go_stars;
};

}  // namespace tavinore
