/*
 * Keeps the card choices of a tree game, from earning them to the stacks they leave behind.
 * AddCard banks choices, CreateNewCard deals and saves a hand, and SelectedCardId or SkipChoice
 * uses the choice up. Stacks limit what can be dealt next, and other code reads them through
 * GetStrength or spends them through UseCardLimit. The card configuration must be loaded first,
 * because both the saved record and the deals are checked against it.
 */
#include "tree/game/TreeCardManager.h"

#include <algorithm>

#include "app/GameEvents.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "platform/core/Math.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore {
namespace {

const CardRule* RuleOf(int cardid) {
  return TreeGameConfigManager::Instance().GetCardRuleByCardId(cardid);
}

void Check(const TreeCardInfo& info) {
  // Far more than any move earns. The game does not go on until every choice is made.
  constexpr int kMostPendingChoices = 50;
  RequireInRange(info.remainCardCnt, 0, kMostPendingChoices, "remainCardCnt");
  RequireAtLeast(info.cardCnt, 1, "cardCnt");
  for (const auto& [cardid, stacks] : info.addLimitMap) {
    // An entry with 0 stacks may name an unknown card, because Stacks adds such an entry for
    // whatever id is looked up.
    Require(stacks == 0 || (stacks > 0 && RuleOf(cardid)), "stacks of an unknown card");
  }
  for (const int cardid : info.cardList) Require(RuleOf(cardid) != nullptr, "an unknown card in the hand");
}

}  // namespace

void TreeCardManager::InitInfo() {
  _info = SavedRecord::Load<TreeCardInfo>(KeyConfig::TreeCard_Key, Check).value_or(TreeCardInfo{});
  // Enters the cards that may be dealt in the record, in the order of their groups.
  for (const int group : TreeGameConfigManager::kDealGroups) GetCanCreateList(group);
}

void TreeCardManager::AddCard(int remainCard) {
  _info.remainCardCnt = SaturatingAdd(_info.remainCardCnt, remainCard);
  SaveData();
}

CardGroupRule TreeCardManager::GetCanCreateList(int cardGroupId) {
  CardGroupRule cards = TreeGameConfigManager::Instance().GetCardGroupListByGroupType(cardGroupId);
  std::erase_if(cards, [this](const CardRule* card) {
    // A card with createXunLimit 3 is left out of choices 1 and 2, and one with addLimit 2 drops
    // out once 2 stacks are held.
    return _info.cardCnt < card->createXunLimit || GetLimitCnt(card->cardId) >= card->addLimit;
  });
  return cards;
}

const std::vector<int>& TreeCardManager::CreateNewCard() {
  std::vector<CardGroupRule> eligible;
  for (const int group : TreeGameConfigManager::kDealGroups) eligible.push_back(GetCanCreateList(group));
  _info.cardList = TreeGameConfigManager::CreateCardList(eligible);
  // Saves the hand but does not use up the choice; that happens when a card is selected or
  // skipped.
  SaveData();
  return _info.cardList;
}

void TreeCardManager::SelectedCardId(int cardid) {
  const CardRule* rule = RuleOf(cardid);
  Require(rule != nullptr, "an unknown card was chosen");
  if (GetLimitCnt(cardid) < rule->addLimit) ++Stacks(cardid);
  // The choice is used up and saved before the card takes effect. The rule stays valid, since it
  // belongs to the configuration and not to the hand being cleared.
  UseUpChoice();
  TreeGameManager::Instance().OpenCard(*rule);
}

void TreeCardManager::SkipChoice() {
  UseUpChoice();
  EventManager::Instance().DispatchEvent(Events::Choose_Card, 0);
}

void TreeCardManager::UseUpChoice() {
  _info.cardList.clear();
  _info.remainCardCnt = std::max(_info.remainCardCnt - 1, 0);
  // Skipped choices count too, so later cards still become available by number.
  _info.cardCnt = SaturatingAdd(_info.cardCnt, 1);
  SaveData();
}

int TreeCardManager::GetStrength(int cardid) {
  const int stacks = GetLimitCnt(cardid);
  // Two stacks of a card with param 10 give 20. The rule is looked up only when stacks are held,
  // as an unknown id has none.
  return stacks > 0 ? SaturatingMultiply(stacks, RuleOf(cardid)->param) : 0;
}

bool TreeCardManager::UseCardLimit(int cardid) {
  // Reads the plain stacks, not GetLimitCnt, so a stack already taken by an owed freeze cannot be
  // spent twice.
  if (Stacks(cardid) < 1) return false;
  --Stacks(cardid);
  SaveData();
  return true;
}

int TreeCardManager::GetLimitCnt(int cardid) {
  // A freeze that is still owed has already removed its stack. Counting it back in keeps the card
  // at its limit, so it is not offered again too early: 0 stored stacks count as 1.
  const bool takenByAnOwedFreeze =
      cardid == CardId::kFreezeTurns && TreeGameManager::Instance().OwedFreezeTurns() > 0;
  return Stacks(cardid) + (takenByAnOwedFreeze ? 1 : 0);
}

// Adds an entry of 0 for a new id, so even a lookup can change the record. Use the reference at
// once, because a later lookup may add another entry.
int& TreeCardManager::Stacks(int cardid) {
  Json::IntMap& map = _info.addLimitMap;
  const auto entry = std::ranges::find(map, cardid, &Json::IntMap::value_type::first);
  return entry != map.end() ? entry->second : map.emplace_back(cardid, 0).second;
}

void TreeCardManager::Reset() {
  _info = {};
  SaveData();
}

void TreeCardManager::SaveData() const {
  SavedRecord::Save(KeyConfig::TreeCard_Key, _info, "SaveCardData:");
}

}  // namespace tavinore
