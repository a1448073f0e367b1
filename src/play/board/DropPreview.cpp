#include "play/board/DropPreview.h"

#include "app/config/MusicConfig.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/PoolManager.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr std::string_view kClearOutline = "Assets/AssetPackage/Game/Game/Image/Tip/PreviewClear/tip";
constexpr std::string_view kHintOutline = "Assets/AssetPackage/Game/Game/Image/Tip/Tip/tip";
constexpr Seconds kDangerBlink = 1s;
constexpr float kDangerFaintest = 0.3F;
constexpr float kWarningPitch = 0.5F;

}  // namespace

void DropPreview::DealPreview(const BlockList& group) {
  BoardParts& parts = Parts();
  const bool moved = group.index != _shown.index || group.blocks != _shown.blocks;
  _shown = group;
  parts.board.ClearPreview();
  parts.board.HideOutlines(GameMapItemState::PreviewClear_None);

  const bool canCopy = Logic().Props().CanCopy(group.blocks);
  if (canCopy) {
    parts.slots.PreviewCopy(group);
  } else {
    parts.slots.ClearCopyPreviewBlock();
  }
  parts.props.ShowCopyPropPreviewAni(group.blocks);
  const int addEnergy = PreviewEnergy(group);

  // In a freeze, lines that are full already light up with the group's own.
  const BlockClearList lines = GameAlgorithm::Instance().Preview_CanClear(group.blocks, true);
  parts.board.ShowPreview(group, lines, Data().inFreeze);
  PreviewClearEffect(group, lines);
  PreviewScore(group, lines);
  ShowDieTime(WouldEndTheGame(group, canCopy, addEnergy), moved);
}

int DropPreview::PreviewEnergy(const BlockList& group) {
  const int addEnergy = BoardProps::SumOf(Logic().Props().Under(group.blocks, BlockGameItemType::Energy));
  if (_overEnergy != (addEnergy > 0)) {
    _overEnergy = addEnergy > 0;
    Parts().energy.UpdateEnergyIcon(_overEnergy ? GameEnergyState::Preview : GameEnergyState::Static);
  }
  return addEnergy;
}

void DropPreview::PreviewClearEffect(const BlockList& group, const BlockClearList& lines) {
  const bool completesALine = !GameAlgorithm::Instance().Preview_CanClear(group.blocks, false).empty();
  if (completesALine)
    Parts().board.ShowOutline(CellsOf(lines), GameMapItemState::PreviewClear, kClearOutline);
}

void DropPreview::ClearPreviewScore() {
  PoolManager::Instance().PushObject(BlockGameConfig::ScorePrefab, std::exchange(_previewScoreObj, {}));
}

void DropPreview::PreviewScore(const BlockList& group, const BlockClearList& lines) {
  ClearPreviewScore();
  // Of the drops in a freeze, only the last one scores.
  const GameData& game = Data();
  if (lines.empty() || (game.inFreeze && game.remainFreezeCnt != 1)) {
    Screen().OnPreviewClear(std::nullopt);
    return;
  }

  const PreviewedClear clear{static_cast<int>(lines.size()), game.comboData.PreviewAdd(true),
                             Parts().board.GetShowWorldPos(group.blocks, lines)};
  const BoardScreen::Traits& style = Screen().Style();
  _previewScoreObj =
      Parts().score.CreateScore(Logic().CountAddScore(clear.lineCount, game.inFreeze, clear.combo),
                                clear.position + Vec2{0, style.previewRise}, style.previewAlpha);
  Screen().OnPreviewClear(clear);
}

bool DropPreview::WouldEndTheGame(const BlockList& group, bool canCopy, int addEnergy) const {
  const GameData& game = Data();
  const bool startsFreeze =
      std::int64_t{game.energy} + Logic().OwedEnergy() + addEnergy + GameLogic::kEnergyPerDrop >=
      game.maxEnergy;
  // The last group of a deal is followed by three new ones.
  if (group.blocks.empty() || Logic().GetRemainBlockCnt() <= 1 || game.inFreeze || startsFreeze) return false;
  for (const BlockGroupCacheItem& waiting : game.blockGroupItems) {
    if (waiting.index == group.index && !canCopy) continue;
    if (GameAlgorithm::Instance().Preview_Algorithm_CanDown(group.blocks,
                                                            Logic().Config().GetBlockShapeById(waiting.id)))
      return false;
  }
  return true;
}

void DropPreview::ShowDieTime(bool show, bool moved) {
  // Each preview takes the last one's warning back, so one copy plays at a time. It starts over on each cell
  // that the group is carried to, so that it follows the group, and plays on while the group is held still.
  const bool restart = show && (moved || !_danger);
  if (!show || restart) AudioManager::Instance().StopEffect(MusicConfig::Audio_WillDie);
  if (restart) AudioManager::Instance().PlayEffectSync(MusicConfig::Audio_WillDie, true, kWarningPitch);
  // Whatever has redrawn the refresh button since the last preview, this one shows it in or out of danger.
  Parts().refresh.UpdateRefreshBtn(show);
  if (std::exchange(_danger, show) == show) return;
  img_dieTime->SetActive(show);
  Parts().energy.ShowDanger(show);
  Parts().refresh.ShowDanger(show);
  if (show) {
    img_dieTime->Fade(1, kDangerBlink).From(kDangerFaintest).SetLoops(kForever, LoopType::Yoyo);
  } else {
    img_dieTime->KillTweens();
  }
}

void DropPreview::ShowTip(const std::vector<Block>& cells) {
  Parts().board.HideOutlines(GameMapItemState::Tip_None);
  Parts().board.ShowOutline(cells, GameMapItemState::Tip, kHintOutline);
}

}  // namespace tavinore
