#pragma once

#include <optional>

#include "app/ui/SettingSwitches.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The pause dialog of both game screens: the sound and vibration switches, home, the leaderboard and replay.
// The screen that is shown beneath it decides the mode.
class UIGamePause : public UIBase {
 public:
  UIGamePause();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  Task<> OnBtnHome();
  Task<> OnBtnReplay();
  Task<> ShowVideoReplayNormal();
  Task<> ShowVideoReplayTree();
  Task<> ReplayUnderAd(std::vector<std::string_view> adEvents);
  void Replay();

  std::optional<SettingSwitches> _switches;

  Ref<Text> txt_title;
  Ref<Image> img_home;
  Ref<Node> go_home;
  Ref<Text> txt_home;
  Ref<Image> img_rank;
  Ref<Node> go_rank;
  Ref<Text> txt_rank;
  Ref<Image> img_replay;
  Ref<Node> go_replay;
  Ref<Text> txt_replay;
  Ref<Node> btn_close;
};

}  // namespace tavinore
