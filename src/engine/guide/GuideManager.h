#pragma once

#include <vector>

#include "app/config/GameConfig.h"
#include "engine/logic/GameData.h"
#include "framework/BaseInstance.h"

namespace tavinore {

enum class GuideState {
  None,
  Guide_1,  // The three steps of the main guide.
  Guide_2,
  Guide_3,
  Guide_End,
  Guide_4,  // The two steps of the refresh lesson.
  Guide_5,
  Guide_End2,
};

struct GuideInfo {
  GuideState guideState = GuideState::None;
  bool freezeGuide = false;  // The freeze lesson has been given.
  JSON_FIELDS(guideState, freezeGuide)
};

// The three guides of the normal mode, each given once: the main guide's scripted drops on the first start,
// the refresh lesson when the player is first stuck, and the freeze lesson at the first freeze. Each is saved
// as given when it starts. The game screen and the guide popup show the steps.
class GuideManager : public BaseInstance<GuideManager> {
 public:
  static constexpr int kMainSteps = 3;
  static constexpr int kSlot = 1;  // Where a step's group waits.

  static BlockGroupItem GroupOf(const gameconf::GuideConfDefine& step);
  static std::vector<Block> TargetOf(const gameconf::GuideConfDefine& step);

  void InitInfo();
  GuideState GetGuideState() const { return _info.guideState; }
  bool InAllGuide() const { return _inGuide || _inPropGuide || _inFreezeGuide; }

  bool NeedGuide() const { return _info.guideState == GuideState::None; }
  bool InGuide() const { return _inGuide; }
  void StartGuide();
  void NextGuide();
  const gameconf::GuideConfDefine& GetNowConf() const;
  // Whether these are the cells of the present step, in any order.
  bool CheckGuideTargetPos(const std::vector<Block>& blocks) const;

  bool NeedPropGuide() const {
    return _info.guideState <= GuideState::Guide_End && !_inGuide && !_inPropGuide;
  }
  bool InPropGuide() const { return _inPropGuide; }
  void StartPropGuide();
  void NextPropGuide();

  bool NeedFreezeGuide() const { return !_info.freezeGuide && !_inGuide && !_inPropGuide; }
  bool InFreezeGuide() const { return _inFreezeGuide; }
  void StartFreezeGuide();
  void NextFreezeGuide();

 private:
  void Advance();
  void LogStep() const;
  void Save() const;

  GuideInfo _info;
  bool _inGuide = false;
  bool _inFreezeGuide = false;
  bool _inPropGuide = false;
};

}  // namespace tavinore
