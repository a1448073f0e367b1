#pragma once

#include "framework/ui/CompBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/result/GameResult.h"

namespace tavinore {

// The player's card (GameResult/UI/SelfCard.prefab). One lies in each cell of the strip, and one floats over
// the strip while a new best climbs.
class UIGameResultSelfItem : public CompBase {
 public:
  using CompBase::CompBase;

  // The name and the avatar are the profile's present ones.
  void SetData(const LadderRow& player, int place);
  // Pops up without its score, which is then stamped on.
  Task<> Show1();
  // Drops into the strip.
  void Show2();
  void Rest();

  Vec2 ScorePosition() const { return txt_selfScore->WorldPosition(); }

 private:
  Ref<Skeleton> sp_self = Find<Skeleton>("@sp_self");
  Ref<Image> img_head = Find<Image>("@img_head");
  Ref<Text> txt_me = Find<Text>("@txt_me");
  Ref<Text> txt_selfName = Find<Text>("@txt_selfName");
  Ref<Text> txt_selfRank = Find<Text>("@txt_selfRank");
  Ref<Text> txt_selfScore = Find<Text>("@txt_selfScore");
};

// A cell of the strip: a robot's card, the player's, or nothing for a pad.
class UIGameResultItem : public CompBase {
 public:
  using CompBase::CompBase;

  void SetData(const LadderRow& player, int place, bool showSelf);
  // Swings aside by the distance, and settles at half of it.
  void MoveAni(float moveDis, Seconds dt, Seconds delayDt);

 private:
  Ref<Node> img_other = Find("@img_other");
  Ref<Image> img_otherHead = Find<Image>("@img_otherHead");
  Ref<Text> txt_otherRank = Find<Text>("@txt_otherRank");
  Ref<Text> txt_otherName = Find<Text>("@txt_otherName");
  Ref<Text> txt_otherScore = Find<Text>("@txt_otherScore");
  UIGameResultSelfItem _self{Find("own")};
};

}  // namespace tavinore
