#pragma once

#include "app/ui/PressButton.h"
#include "framework/ui/UIBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The tree event's main screen: the tree, its progress, and one button that claims a stage's award, pours the
// banked water or starts a game, whichever comes first.
class UITree : public UIBase {
 public:
  UITree();

  void Back() override;

 private:
  enum class TreeState { Play, Water, Claim };

  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  void UpdateManager();
  void UpdateLayer();
  void UpdateTree();
  void ShowProcess();
  void ShowPercent(int percent);
  void UpdateTreeBtn();
  PressButton::Look ButtonLook() const;

  void OnClick();
  Task<> OnBtnPlay();
  void OnBtnClaim();
  Task<> OnBtnWater();
  Task<> ShowProcessAni(bool up);
  Task<> DealUp();
  Task<> DealNoUp();

  Ref<Node> btn_back, btn_hz, btn_rule, btn_rank;
  Ref<Text> txt_title, txt_time;
  Ref<Skeleton> sp_tree;
  Ref<Image> img_process;
  Ref<Text> txt_process, txt_remainWaterTime;
  Ref<Image> img_play;
  Ref<Node> go_play, go_water, go_claim;
  Ref<Text> txt_play, txt_water, txt_waterText, txt_claim;
  Ref<Node> go_effect, go_waterPos;

  TreeState _treeState = TreeState::Play;
  bool _isPlay = false;  // The can is pouring.
  int _process = 0;      // The percentage that the bar shows, or is moving to.
  TaskScope _growth;     // The tree's answer to a pour.
};

}  // namespace tavinore
