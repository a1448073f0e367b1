/*
 * Declares the tree mode's board screen, which overrides the hooks of BoardScreen and keeps the
 * card effects and the water labels as its own state.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Text.h"
#include "play/board/BoardScreen.h"

namespace tavinore {

class CardEffects;
struct TreeRankPropItem;

// The tree mode's game screen. It adds the water that clears earn, the magic cards and the milestones'
// markers.
class UITreeGame : public BoardScreen {
 public:
  UITreeGame();
  // Defined in the source file, because the unique_ptr needs the complete CardEffects to delete
  // it.
  ~UITreeGame() override;

  std::unique_ptr<DraggableGroup> MakeGroup(const BlockGroupCacheItem& item) override;
  int BestScore() const override;
  bool MayCelebrateBest() const override;
  void ShowResult() override;
  void OnPreviewClear(const std::optional<PreviewedClear>& clear) override;
  void OnClearShown(const LineClear& clear, Vec2 position) override;
  void OnFreezeStart(bool extended) override;
  void OnPlayResumed() override;
  bool PostponesEndTest() const override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void InitLayer() override;
  void OnClearScene() override;
  void AddMarkers() override;
  void UpdateGameRank(RankUpdateType type) override;

  Task<> StopAtPeriodEnd();
  // Adds to the markers on the bar and removes none, so a list must not hold milestones that are
  // shown already.
  void InitPropItemByList(const std::vector<TreeRankPropItem>& itemList);
  void PreviewWater(const PreviewedClear& clear);
  void ClearPreviewWater();
  Ref<Node> CreateWater(int water, Vec2 position, float alpha = 1);
  Task<> ShowWater(int water, Vec2 position);
  void UpdateTreeInfo();

  // Null until OnInit has run; the hooks that use it do not test for that.
  std::unique_ptr<CardEffects> _cards;
  // The single preview label, empty while none is shown. It comes from CreateWater and goes back
  // through ClearPreviewWater.
  Ref<Node> _previewWaterObj;
  Ref<Text> txt_water;
};

}  // namespace tavinore
