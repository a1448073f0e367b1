/*
 * Declares the feedback dialog and the two star pictures that it draws the rating with. The rating
 * is only displayed here, and the written comment is what gets submitted.
 */
#pragma once

#include <string_view>

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace tavinore {

struct FeedBackConfig {
  static constexpr std::string_view Star_Full_Img = "Assets/AssetPackage/Game/Star/Image/hp_xx3.png";
  static constexpr std::string_view Star_NotFull_Img = "Assets/AssetPackage/Game/Star/Image/hp_xx3_2.png";
};

// Takes a written comment after a low rating, and hands it to the crash-report service.
class UIFeedBack : public UIBase {
 public:
  UIFeedBack();

  // Call it before the dialog is shown, since the stars are drawn in OnShow and a later change
  // wouldn't redraw them.
  void SetParams(int starCnt) { _starCnt = starCnt; }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void OnBtnSubmit();

  Ref<Text> txt_title;
  Ref<Text> txt_txt1;
  Ref<Text> txt_txt2;
  Ref<Image> img_submit;
  Ref<Text> txt_submit;
  Ref<Node> btn_close;
  Ref<Node> go_stars;
  Ref<InputField> input_content;

  // At 0, every star is drawn hollow.
  int _starCnt = 0;
};

}  // namespace tavinore
