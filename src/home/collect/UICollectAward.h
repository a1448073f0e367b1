#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

namespace gameconf {
struct GameRankTypeConfDefine;
}

// Presents the trophy of a completed level of the ladder. The trophy is owned as soon as the dialog shows.
class UICollectAward : public UIBase {
 public:
  UICollectAward();

  // The row must outlive the dialog.
  void SetParams(const gameconf::GameRankTypeConfDefine* conf) { _conf = conf; }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  const gameconf::GameRankTypeConfDefine* _conf = nullptr;

  Ref<Node> btn_mask;
  Ref<Text> txt_title;
  Ref<Image> img_icon;
  Ref<Text> txt_desc;
  Ref<Image> img_get;
  Ref<Text> txt_get;
};

}  // namespace tavinore
