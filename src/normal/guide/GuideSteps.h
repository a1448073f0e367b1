#pragma once

#include <memory>

#include "app/config/GameConfig.h"
#include "engine/view/DraggableGroup.h"
#include "play/board/BoardPart.h"

namespace tavinore {

// The guides on the game screen: each main step's preset board with a ghost that glides to the target again
// and again, and the screen's side of the two lessons, which the guide popup explains.
class GuideSteps : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // The row of a main step, or null in the refresh lesson.
  void OnGuideStep(const gameconf::GuideConfDefine* step);
  void OnGuideSuccess();
  void ShowMask(bool show) { go_mask->SetActive(show); }

  // The ghost, and the pulse of the step's group.
  void ShowGuide(int framesBeforeGhost = 0);
  void HideGuide();

  Task<> StartPropLesson();
  Task<> StartFreezeLesson();
  // A game that is left or replayed takes its lesson with it.
  void EndLessons();

 private:
  void ShowMapGuide(const gameconf::GuideConfDefine& step);
  Task<> ShowBlockGuide(int framesBefore);
  void Pulse();

  std::unique_ptr<DraggableGroup> _guideBlock;
  TaskScope _gliding;
  Ref<Node> go_mask = Find("@go_mask");
};

}  // namespace tavinore
