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
constexpr float kWarningPitch = 0.5F;

}  // namespace

void DropPreview::Show(const BlockList& group) {
  const GameAlgorithm& rules = GameAlgorithm::Instance();
  BoardParts& parts = Parts();
  _shown = group;
  parts.board.ClearPreview();
  parts.board.HideOutlines(GameMapItemState::PreviewClear_None);

  const bool canCopy = !Logic().Props().Under(group.blocks, BlockGameItemType::Copy).empty();
  const int addEnergy = BoardProps::SumOf(Logic().Props().Under(group.blocks, BlockGameItemType::Energy));
  canCopy ? parts.slots.PreviewCopy(group) : parts.slots.ClearCopyPreviewBlock();
  parts.props.ShowCovered(group.blocks);
  if (_overEnergy != (addEnergy > 0)) {
    _overEnergy = addEnergy > 0;
    parts.energy.UpdateEnergyIcon(_overEnergy ? GameEnergyState::Preview : GameEnergyState::Static);
  }

  // In a freeze, lines that are full already light up with the group's own.
  const BlockClearList lines = rules.Preview_CanClear(group.blocks, true);
  parts.board.ShowPreview(group, lines, Data().inFreeze);
  if (!rules.Preview_CanClear(group.blocks, false).empty()) {
    parts.board.ShowOutline(CellsOf(lines), GameMapItemState::PreviewClear, kClearOutline);
  }
  PreviewScore(group, lines);
  ShowDieTime(WouldEndTheGame(group, canCopy, addEnergy));
}

void DropPreview::PreviewScore(const BlockList& group, const BlockClearList& lines) {
  PoolManager::Instance().PushObject(BlockGameConfig::ScorePrefab, std::exchange(_previewScoreObj, {}));
  // Of the drops in a freeze, only the last one scores.
  const GameData& game = Data();
  if (lines.empty() || (game.inFreeze && game.remainFreezeCnt != 1))
    return Screen().OnPreviewClear(std::nullopt);

  const PreviewedClear clear{static_cast<int>(lines.size()), game.comboData.PreviewAdd(true),
                             Parts().board.GetShowWorldPos(group.blocks, lines)};
  const BoardScreen::Traits& style = Screen().Style();
  _previewScoreObj = Parts().score.CreateLabel(
      BlockGameConfig::ScorePrefab, Logic().CountAddScore(clear.lineCount, game.inFreeze, clear.combo),
      clear.position + Vec2{0, style.previewRise}, style.previewAlpha);
  Screen().OnPreviewClear(clear);
}

bool DropPreview::WouldEndTheGame(const BlockList& group, bool canCopy, int addEnergy) const {
  const GameData& game = Data();
  const bool startsFreeze =
      std::int64_t{game.energy} + Logic().OwedEnergy() + addEnergy + 1 >= game.maxEnergy;
  // The last group of a deal is followed by three new ones.
  if (group.blocks.empty() || game.blockGroupItems.size() <= 1 || game.inFreeze || startsFreeze) return false;
  for (const BlockGroupCacheItem& waiting : game.blockGroupItems) {
    if (waiting.index == group.index && !canCopy) continue;
    if (GameAlgorithm::Instance().Preview_Algorithm_CanDown(group.blocks,
                                                            Logic().Config().GetBlockShapeById(waiting.id)))
      return false;
  }
  return true;
}

void DropPreview::ShowDieTime(bool show) {
  if (std::exchange(_danger, show) == show) return;
  img_dieTime->SetActive(show);
  Parts().energy.ShowDanger(show);
  Parts().refresh.ShowDanger(show);
  if (show) {
    img_dieTime->Fade(1, kDangerBlink).From(0.3F).SetLoops(kForever, LoopType::Yoyo);
    AudioManager::Instance().PlayEffectSync(MusicConfig::Audio_WillDie, true, kWarningPitch);
  } else {
    img_dieTime->KillTweens();
    AudioManager::Instance().StopEffect(MusicConfig::Audio_WillDie);
  }
}

void DropPreview::ShowTip(const std::vector<Block>& cells) {
  Parts().board.HideOutlines(GameMapItemState::Tip_None);
  Parts().board.ShowOutline(cells, GameMapItemState::Tip, kHintOutline);
}

}  // namespace tavinore
