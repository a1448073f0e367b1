/*
 * Turns the events of a running tree game into milestone payments, card bonuses and banked water.
 * A new score goes to the milestone track, which calls back into CreateEnergy for its energy
 * props. A line clear goes through OnClear, where the cards raise its score before its water is
 * counted. Whatever earns something for the tree asks StillCounts first, because the check for
 * expiry can end the period and this game in the middle of a move.
 */
#include "tree/game/TreeGameManager.h"

#include "app/GameEvents.h"
#include "app/flow/GameManager.h"
#include "app/saved/TempCacheManager.h"
#include "platform/core/Math.h"
#include "services/online/PointManager.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameCacheManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGamePropManager.h"

namespace tavinore {
namespace {

constexpr int kEnergyPerMilestone = 30;
constexpr int kMostMilestonesInAProp = 4;
constexpr int kBigClearLines = 3;

TreeCardManager& Cards() {
  return TreeCardManager::Instance();
}
TreeGamePropManager& Milestones() {
  return TreeGamePropManager::Instance();
}

// The strength is a percentage and the result drops the fraction: a score of 199 at strength 15
// gives 29. The product is taken in 64 bits, so a large score does not overflow before the
// division.
int GetAddEx(int score, int cardId) {
  return Saturate(std::int64_t{score} * Cards().GetStrength(cardId) / 100);
}

}  // namespace

TreeGameManager::TreeGameManager()
    : GameLogic(TreeGameConfigManager::Instance(), TreeGameCacheManager::Instance()) {}

void TreeGameManager::CreateEnergy(int energyCnt) {
  // UpdateScore calls this on every change of score, mostly without a passed energy milestone, and
  // then no prop may be planted.
  if (energyCnt == 0) return;
  // With a strength of 10, two milestones give (30 + 10) * 2 = 80 energy. Six are counted as four
  // and give 160.
  const int each = SaturatingAdd(kEnergyPerMilestone, Cards().GetStrength(CardId::kPropEnergy));
  PlantProp(BlockGameItemType::Energy, SaturatingMultiply(each, std::min(energyCnt, kMostMilestonesInAProp)));
}

void TreeGameManager::OpenCard(const CardRule& rule) {
  // An instant card pays with one of its uses before it gives anything, so a refused one neither
  // owes energy nor sends the event.
  if (rule.IsInstant() && !Cards().UseCardLimit(rule.cardId)) return;
  if (rule.cardType == CardType::GetEnergy) OweEnergy(rule.param);
  TakeOwedFreezeTurns();
  EventManager::Instance().DispatchEvent(Events::Choose_Card, rule.cardId);
}

bool TreeGameManager::IsCardOnItsWay() const {
  // With 900 paid and shown and 200 still owed, a card milestone at 1000 already counts here,
  // although UpdateScore has not paid it yet.
  return Milestones().CountPassed(BlockGameItemType::Card, SaturatingAdd(Data().nowScore, OwedScore())) > 0;
}

void TreeGameManager::Abandon() {
  Data().start = false;
  TreeGameCacheManager::Instance().ClearGameData();
}

bool TreeGameManager::StillCounts() {
  // This has to come before start is read. The other way round, the clear that finds the period
  // over would still earn water.
  TreeManager::Instance().CheckExpired();
  return Data().start;
}

void TreeGameManager::OnGameStart() {
  Milestones().GameStart();
  Cards().GameStart();
  if (TempCacheManager::Instance().GetFirstStartDrovi() == 0) {
    TempCacheManager::Instance().SetFirstStartDrovi();
    PointManager::Instance().LogEvent(PointEnum::Level_Start_Tree_FirstTime);
  }
  PointManager::Instance().LogEvent(PointEnum::Level_Start_Tree);
}

void TreeGameManager::OnGameContinue() {
  // The milestones are saved apart from the game data, so the two scores can differ after loading.
  // UpdateScore pays whatever lies between them.
  if (Milestones().GetInfo().lastScore != Data().nowScore) Milestones().UpdateScore(Data().nowScore);
  Milestones().DealDataChange(RankUpdateType::GameStart);
}

void TreeGameManager::OnGameEnd(bool normalEnd) {
  // The score reaches the tree only from a normal end within the period, but it is logged below in
  // either case.
  if (normalEnd && StillCounts()) GameManager::Instance().TreeGameEnd(NowScore());
  Milestones().GameEnd();
  Cards().GameEnd();
  PointManager::Instance().LogScore(GameMode::Tree, NowScore());
}

void TreeGameManager::OnScore(int nowScore) {
  Milestones().UpdateScore(nowScore);
}

void TreeGameManager::OnClear(LineClear& clear) {
  // Each bonus is a share of the plain score, not of the other bonuses.
  const auto addBonus = [&clear](int cardId) {
    clear.score = SaturatingAdd(clear.score, GetAddEx(clear.shownScore, cardId));
  };
  const bool isCombo = clear.combo > 1;
  // The clear that ends a freeze takes the freeze bonus in place of the clear bonus and gets no
  // big clear bonus. A combo adds to both kinds. With a shown score of 100 and strengths of 10, 20
  // and 5, a three-line combo outside a freeze gains 35.
  addBonus(clear.endsFreeze ? CardId::kFreezeScore : CardId::kClearScore);
  if (!clear.endsFreeze && clear.Count() >= kBigClearLines) addBonus(CardId::kBigClearScore);
  if (isCombo) addBonus(CardId::kComboScore);
  // The bonuses above stay in the score even when the period is over; just the water is left out.
  if (!StillCounts()) return;
  const int cells = clear.Count() * kBoardSize;
  clear.water = GameManager::GetTreeClearWater(cells, isCombo, clear.endsFreeze);
  GameManager::Instance().TreeBlockClear(cells, isCombo, clear.endsFreeze);
}

int TreeGameManager::TakeExtraFreezeTurns() {
  if (!Cards().UseCardLimit(CardId::kFreezeTurns)) return 0;
  return TreeGameConfigManager::Instance().GetCardRuleByCardId(CardId::kFreezeTurns)->param;
}

void TreeGameManager::RefreshBlockRate() {
  TreeGameConfigManager& config = TreeGameConfigManager::Instance();
  // Ids in the range without a rule are skipped. Two uses left with a paramEx of 150 give 2 * 150
  // / 100 = 3, and a count of zero is passed on as 0 rather than skipped.
  for (int cardId = CardId::kFirstWeightCard; cardId <= CardId::kLastWeightCard; ++cardId) {
    const CardRule* rule = config.GetCardRuleByCardId(cardId);
    if (rule)
      config.UpdateBlockRate(rule->param,
                             SaturatingMultiply(Cards().GetLimitCnt(cardId), rule->paramEx) / 100);
  }
}

}  // namespace tavinore
