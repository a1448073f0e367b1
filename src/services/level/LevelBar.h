#pragma once

#include "framework/ui/CompBase.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The player's badge (Common/UI/LevelBadge.prefab): the avatar, which opens the profile, over the level and
// the way to the next one. The avatar and the language follow their changes by themselves; the level changes
// only when the screen says so, so that a gain can be played.
class LevelBar : public CompBase {
 public:
  explicit LevelBar(Ref<Node> root);
  ~LevelBar();

  // Shows the present avatar, level and progress at once.
  void UpdateLevel();
  // Runs the bar to the progress that LevelManager has now; after a level-up, to its end and from there at
  // once to the new level's.
  Task<> LevelProcessUpdate(bool up, Seconds time);

  // Where a flying score lands, in the world, and the ring that flashes as it does.
  Vec2 FlyPoint() const { return go_flyPoint->WorldPosition(); }
  void Flash(Seconds delay);

 private:
  void UpdateHead();
  void UpdateText();
  Vec2 BarSize(float process) const { return {_fullBar.x * process, _fullBar.y}; }

  Ref<Image> btn_head = Find<Image>("@btn_head");
  Ref<Image> img_liang = Find<Image>("@img_liang");
  Ref<Node> img_levelProcess = Find("@img_levelProcess");
  Ref<Text> txt_level = Find<Text>("@txt_level");
  Ref<Node> go_flyPoint = Find("@go_flyPoint");

  Vec2 _fullBar = img_levelProcess->Size();
  int _shownLevel = 1;
};

}  // namespace tavinore
