/*
 * Shows the props that the logic holds as views, at most one for each cell. PopGamePropItem takes
 * the next prop and shows it at once or, for an announced copy prop, after its effect. Show checks
 * the logic again before it makes a view, since the prop may have gone in the meantime.
 */
#include "play/board/BoardPropViews.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/resources/SkeletalAnimManager.h"
#include "framework/ui/ViewExtensions.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

// The bolt is drawn pointing nearly down, and ends short of its own length.
constexpr float kBoltSlant = 5;
constexpr float kBoltReach = 449 / 1.25F;

}  // namespace

void BoardPropViews::ShowGameItems() {
  for (const BlockGameItem& item : Logic().Props().All()) Show(item);
}

bool BoardPropViews::PopGamePropItem(BlockGameItemType type) {
  // While CheckGame says no, nothing is popped, so the prop is still there for a later call.
  const std::optional<BlockGameItem> item =
      Screen().CheckGame() ? Logic().Props().PopItemByType(type) : std::nullopt;
  if (!item) return false;
  if (type == BlockGameItemType::Copy && Screen().Style().announcesCopyProps) {
    Run(CreateCopyEffect(*item));
    return true;
  }
  if (type == BlockGameItemType::Energy) CreateEnergyEffect(*item);
  Show(*item);
  return true;
}

Task<> BoardPropViews::CreateCopyEffect(BlockGameItem item) {
  const Ref<Skeleton> effect = co_await SkeletalAnimManager::Instance().CreateAnimation(
      std::string(BlockGameConfig::CopyCreateAnimationPrefab), Parts().effects.Layer(),
      Parts().rankBar.HeadPosition());
  // Holds the view back until the announcing clip has played through.
  co_await Delay(effect->Play("show").Duration());
  Show(item);
}

void BoardPropViews::CreateEnergyEffect(const BlockGameItem& item) {
  const Vec2 head = Parts().rankBar.HeadPosition();
  const Vec2 way = Parts().board.GetMapItemPos(item.block) - head;
  Parts().effects.Play(BlockGameConfig::GameShanDianAnimationPrefab, head, {}, [way](Skeleton& bolt) {
    // A way straight down gives 0 degrees and one straight right gives 90, before the slant is
    // added.
    bolt.SetLocalRotation(Degrees(std::atan2(way.x, -way.y)) + kBoltSlant);
    // The reach is 359.2, so a way of 718.4 after conversion stretches the bolt to scale 2.
    bolt.SetLocalScale(way.Length() * UIUtils::GetUIPosDiffWorldPos() / kBoltReach);
  });
}

void BoardPropViews::Show(const BlockGameItem& item) {
  // A group may have taken it while it was on its way, and another prop may lie there by now.
  const std::vector<BlockGameItem> there = Logic().Props().Under({item.block}, item.type);
  std::optional<GamePropItem>& view = _gameItemMap[item.block.Index()];
  if (there.empty() || view) return;
  PlaySound(item.type == BlockGameItemType::Copy ? MusicConfig::Audio_CopyCreate
                                                 : MusicConfig::Audio_EnergyCreate);
  view.emplace(there.front(), go_gameItems, Parts().board.GetMapItemPos(item.block));
  // A group may already be held over this cell, so the preview is brought up to date with the new
  // prop.
  Parts().preview.Update();
}

void BoardPropViews::ShowCopyPropPreviewAni(const std::vector<Block>& cells) {
  for (const Block cell : kAllBlocks) {
    std::optional<GamePropItem>& view = _gameItemMap[cell.Index()];
    if (!view) continue;
    if (std::ranges::count(cells, cell) > 0) {
      view->OnPreview();
    } else {
      view->OnIdle();
    }
  }
}

void BoardPropViews::HideGameItem(Block cell) {
  // The cell is emptied before the view is recycled; a cell without a view is left alone.
  if (const auto view = std::exchange(_gameItemMap[cell.Index()], std::nullopt)) view->Recyle();
}

void BoardPropViews::ClearGameItems() {
  for (const Block cell : kAllBlocks) HideGameItem(cell);
}

}  // namespace tavinore
