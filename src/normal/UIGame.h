#pragma once

#include <memory>

#include "play/board/BoardScreen.h"

namespace tavinore {

class GuideSteps;

// The normal mode's game screen. It adds the robot ladder's markers, the guides and a back button.
class UIGame : public BoardScreen {
 public:
  UIGame();
  ~UIGame() override;

  std::unique_ptr<DraggableGroup> MakeGroup(const BlockGroupCacheItem& item) override;
  int BestScore() const override;
  bool MayCelebrateBest() const override { return HasPlayedBefore(); }
  bool MayPlantWheel() const override { return HasPlayedBefore(); }
  void ShowResult() override;
  void OnFreezeStart(bool extended) override;
  bool TakesOverAfterMove() override;
  bool TakesOverWhenStuck() override;

 private:
  static bool HasPlayedBefore();

  void OnInit() override;
  void OnShow() override;
  void BeforeNewGame() override;
  void OnClearScene() override;
  void AddMarkers() override;
  void UpdateGameRank(RankUpdateType type) override;

  std::unique_ptr<GuideSteps> _guide;
};

}  // namespace tavinore
