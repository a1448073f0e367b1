#pragma once

#include "framework/ui/CompBase.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The star event on the home screen: the bar, the level's prize and the time left. Banked stars fly into it,
// and a completed level's prize flies out to the award panel. It is built over the whole home view.
class HomeStarPanel : public CompBase {
 public:
  explicit HomeStarPanel(Ref<Node> homeView);

  void UpdateStarInfo();
  void UpdateStarTime();
  void RefreshText();
  // Plays the banked stars into the event, if there are any.
  Task<> PopSaveData();
  // Closes the award panel, if it is open, and puts the prize back on the bar.
  void CloseAward();

 private:
  void UpdateStarAward(int starLevel);
  void UpdateCount();
  Task<> PopStarData();
  void FlyStars(int count);
  Task<> ShowStarInfoChangeAni();
  Task<> FillBar(float width);
  void OpenAward(int starLevel);
  float ProgressWidth() const;

  Ref<Text> txt_starTime = Find<Text>("top/@go_hd/Image (1)/@txt_starTime");
  Ref<Node> img_starProcess = Find("top/@go_hd/@img_starProcess");
  Ref<Node> img_star = Find("top/@go_hd/@img_star");
  Ref<Text> txt_starProcess = Find<Text>("top/@go_hd/@txt_starProcess");
  Ref<Node> go_awardsPos = Find("top/@go_hd/@go_awardsPos");
  Ref<Node> go_starAwards = go_awardsPos->Find("@go_starAwards");
  Ref<Image> img_starAward = go_starAwards->Find<Image>("@img_starAward");
  Ref<Text> txt_starAwardCnt = go_starAwards->Find<Text>("@txt_starAwardCnt");
  Ref<Node> go_starAward = Find("@go_starAward");
  Ref<Text> txt_title = Find<Text>("@go_starAward/starRoot/@txt_title");
  Ref<Text> txt_tip = Find<Text>("@go_starAward/starRoot/@txt_tip");
  Ref<Node> go_effect = Find("@go_effect");

  Vec2 _fullBar = img_starProcess->Size();
  int _shownLevel = 0;
};

}  // namespace tavinore
