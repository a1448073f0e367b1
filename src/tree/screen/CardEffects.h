#pragma once

#include <string>

#include "platform/skeleton/Skeleton.h"
#include "play/board/BoardPart.h"
#include "tree/game/CardRule.h"

namespace tavinore {

// The magic cards on the game screen: it offers each pending choice, and shows or carries out the chosen
// card.
class CardEffects : public BoardPart {
 public:
  using BoardPart::BoardPart;

  // Opens the dialog for a pending choice, as soon as the player is free for it.
  void ShowCard();
  void OnChooseCard(int cardId) { Run(Apply(cardId)); }
  // A card is on its way, still to be chosen or at work, and may yet make room on the board.
  bool IsBusy() const;
  // The card that lengthens a freeze has been used up.
  void ShowAddFreezeCntEffect() { Run(PlayOnce(sp_diamondCard, "step_show")); }
  void Reset();

 private:
  Task<> CheckShowCard();
  Task<> Apply(int cardId);
  void ShowCardEffect(const CardRule& rule);
  void ShowCardBlockEffect(const CardRule& rule);
  Task<> AddEnergyByProp(int energy);
  static Task<> PlayOnce(Ref<Skeleton> effect, std::string aniName);

  bool _applying = false;
  TaskScope _offering;
  Ref<Node> txt_water = Find("@txt_water");
  Ref<Skeleton> sp_cardEffect = Find<Skeleton>("@sp_cardEffect");
  Ref<Skeleton> sp_cardBlockEffect = Find<Skeleton>("@sp_cardBlockEffect");
  Ref<Skeleton> sp_diamondCard = Find<Skeleton>("@sp_diamondCard");
};

}  // namespace tavinore
