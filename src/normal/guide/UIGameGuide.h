#pragma once

#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The overlay of the refresh lesson and the freeze lesson. The game screen shows it and starts the lesson;
// from then on it follows the guide's events alone.
class UIGameGuide : public UIBase {
 public:
  UIGameGuide();

  // Above the mask: where the game screen puts its refresh button for the player to try.
  const Ref<Node>& GetEffectTransform() const { return go_effect; }

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void RefreshText() override;

  void OnGuideStep();
  void OnGuideFreeze(bool start);
  void PointAtGroup();

  Ref<Node> btn_mask;
  Ref<Node> go_freeze;
  Ref<Text> txt_title;
  Ref<Text> txt_freezeContent;
  Ref<Node> go_slots;
  Ref<Node> sp_finger;
  Ref<Node> go_refresh_1;
  Ref<Text> txt_refresh_1;
  Ref<Image> img_continue;
  Ref<Node> go_continue;
  Ref<Text> txt_continue;
  Ref<Node> go_refresh_2;
  Ref<Node> go_effect;
};

}  // namespace tavinore
