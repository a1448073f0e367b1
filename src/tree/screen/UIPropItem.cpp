/*
 * Builds the milestone markers and plays their clips as the score comes closer. One class serves
 * copy, energy and card milestones, and a constant Kind entry holds what differs. When a marker is
 * reached, a card asks CardEffects for its dialog, while the others reveal a prop that the game
 * has already planted.
 */
#include "tree/screen/UIPropItem.h"

#include "play/board/BoardParts.h"
#include "tree/screen/CardEffects.h"
#include "tree/screen/TreeGameConf.h"

namespace tavinore {
namespace {

using Kind = UIPropItemBase::Kind;

// Markers keep a reference to their entry, so the entries need to outlive them, as these constants
// do.
constexpr Kind UIPropCopyItem{
    BlockGameItemType::Copy, TreeGameConf::PropCopyItem, "root/@sp_copy", "fzk_show1", "fzk_show2", "show"};
constexpr Kind UIPropEnergyItem{
    BlockGameItemType::Energy, TreeGameConf::PropEnergyItem, "root/@sp_energy", "show", "show2", "show3"};
// A card has no reached clip, because OnOverLoad returns before it would play one.
constexpr Kind UIPropCardItem{
    BlockGameItemType::Card, TreeGameConf::PropCardItem, "root/@sp_card", "show", "show1", {}};
constexpr float kHeight = 32;

}  // namespace

std::unique_ptr<UIPropItemBase> UIPropItemBase::CreateScript(BoardScreen& screen, CardEffects& cards,
                                                             const TreeRankPropItem& conf) {
  for (const Kind* kind : {&UIPropCopyItem, &UIPropEnergyItem, &UIPropCardItem}) {
    if (kind->type == conf.propType)
      return std::make_unique<UIPropItemBase>(screen, cards, *kind, conf.score);
  }
  return nullptr;
}

UIPropItemBase::UIPropItemBase(BoardScreen& screen, CardEffects& cards, const Kind& kind, int score)
    : RankMarker(screen, kind.path, kHeight), _cards(cards), _kind(kind) {
  Find<Text>("root/@txt_score")->SetNumber(score);
  InitScore(score);
}

void UIPropItemBase::OnNormal() {
  if (_kind.type == BlockGameItemType::Card) {
    _sp->Loop(_kind.farClip);
  } else {
    _sp->Play(_kind.farClip);
  }
}

Task<> UIPropItemBase::OnOverLoad(Seconds dt) {
  if (_kind.type == BlockGameItemType::Card) {
    // ShowCard does its own waiting for a free moment, so nothing is awaited here.
    _cards.ShowCard();
    co_return;
  }
  co_await Delay(_sp->Play(_kind.reachedClip).Duration() + dt);
  Root()->SetActive(false);
  // The prop is on the board already. Passed over during a revive or the wheel, it would lie there unseen.
  co_await WaitUntil([this] { return Screen().CheckGame(); });
  Screen().Parts().props.PopGamePropItem(_kind.type);
}

}  // namespace tavinore
