#pragma once

#include "app/ui/ListSource.h"
#include "framework/ui/CompBase.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"

namespace tavinore {

// One row of the avatar grid.
class UIHeadItem : public CompBase {
 public:
  using CompBase::CompBase;

  static constexpr int kHeadsPerRow = 4;

  void DealSecondLine(int rowIndex, int selected, const std::function<void(int id)>& onBtnHead);

 private:
  Ref<Node> go_objs = Find("@go_objs");
};

using ScrollerHeadItem = ListSource<UIHeadItem>;

// The profile screen: the player picks an avatar among those that the level has unlocked, and types a name.
// Nothing changes until it is confirmed.
class UIPlayerInfo : public UIBase {
 public:
  UIPlayerInfo();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void ShowPlayerInfo(int headId);
  void OnBtnHead(int id);
  void OnBtnOk();

  ScrollerHeadItem _scrollerHeadItem;
  int _selectId = 0;

  Ref<Node> btn_mask;
  Ref<Node> btn_close;
  Ref<Text> txt_title;
  Ref<Image> img_head;
  Ref<Text> txt_tip;
  Ref<Node> btn_facebook;
  Ref<Text> txt_login;
  Ref<InputField> input_name;
  Ref<Node> img_edit;
  Ref<ScrollList> es_head;
  Ref<Node> go_item;
  Ref<Image> img_ok;
  Ref<Text> txt_ok;
};

}  // namespace tavinore
