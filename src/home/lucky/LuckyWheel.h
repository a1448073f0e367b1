#pragma once

#include <vector>

#include "app/config/SystemConfig.h"
#include "framework/ui/CompBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/task/Task.h"

namespace tavinore {

// The wheel of eight segments that both wheel dialogs show. It only turns: what is won is drawn beforehand.
class LuckyWheel : public CompBase {
 public:
  using CompBase::CompBase;

  // One row for each segment, in order. Leaves the wheel at rest with the first under the pointer.
  void UpdateAward(const std::vector<gameconf::LuckyConfDefine>& rows);
  // The slow turn that invites a spin.
  void StartRotate();
  void Stop();
  // Makes about that many turns, stops with segment `id` under the pointer and blinks it.
  Task<> Rotate(int id, int turns, Ease ease);

 private:
  void FlickPointer();
  void KeepNumbersUpright();

  Ref<Node> go_zhuanpan = Find("@go_zhuanpan");
  Ref<Node> img_liang = Find("@go_zhuanpan/@img_liang");
  Ref<Node> go_award = Find("@go_zhuanpan/@go_award");
  Ref<Node> img_luckyDot = Find("@img_luckyDot");
  Ref<Skeleton> sp_lights = Find<Skeleton>("@sp_lights");
  long _segmentsPassed = 0;
};

}  // namespace tavinore
