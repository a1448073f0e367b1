#pragma once

#include <vector>

#include "framework/BaseInstance.h"
#include "platform/json/Json.h"
#include "tree/game/CardRule.h"

namespace tavinore {

struct TreeCardInfo {
  int remainCardCnt = 0;      // Choices earned and not yet made.
  int cardCnt = 1;            // The number of the next choice.
  Json::IntMap addLimitMap;   // Stacks by card id.
  std::vector<int> cardList;  // The hand of the pending choice.
  JSON_FIELDS(remainCardCnt, cardCnt, addLimitMap, cardList)
};

// The magic cards of the running tree game: the choices that the player has earned, the hand on offer, and
// the stacks that strengthen the game's rules until it ends.
class TreeCardManager : public BaseInstance<TreeCardManager> {
 public:
  // After the tree mode's configuration has loaded.
  void InitInfo();
  void GameStart() { Reset(); }
  void GameEnd() { Reset(); }
  const TreeCardInfo& GetInfo() const { return _info; }

  bool CanOpenCard() const { return _info.remainCardCnt > 0; }
  void AddCard(int remainCard);
  // A new hand of up to three cards.
  const std::vector<int>& CreateNewCard();
  // Keeps the card at that position of the hand, and sends Choose_Card.
  void SelectedCard(int index) { SelectedCardId(_info.cardList.at(index)); }
  void SelectedCardId(int cardid);
  // Uses up a choice whose hand is empty, and sends Choose_Card with 0.
  void SkipChoice();

  // The stacks held, with the one that a freeze owed by a move in progress has taken to start with.
  int GetLimitCnt(int cardid);
  // The card's stacks times its `param`.
  int GetStrength(int cardid);
  // Takes one stack, if there is one.
  bool UseCardLimit(int cardid);

 private:
  // The cards of that deal group that the next choice may offer.
  CardGroupRule GetCanCreateList(int cardGroupId);
  int& Stacks(int cardid);
  void UseUpChoice();
  void Reset();
  void SaveData() const;

  TreeCardInfo _info;
};

}  // namespace tavinore
