/*
 * Takes a card from the pending choice to its effect on the screen. ShowCard waits for a quiet
 * moment and opens the dialog; the chosen id comes back through OnChooseCard to Apply, which plays
 * or carries out the card. Apply then offers the next pending choice and has the board tested for
 * the end of the game. The _applying flag holds back the next dialog meanwhile.
 */
#include "tree/screen/CardEffects.h"

#include "app/config/MusicConfig.h"
#include "framework/ui/UIManager.h"
#include "play/board/BoardParts.h"
#include "tree/cards/UIGameMagicTime.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore {
namespace {

constexpr Seconds kBetweenChoices = 1s;
// In step with the clips of the card effect.
constexpr Seconds kEmblemShown = 650ms;
constexpr Seconds kEmblemFlight = 350ms;

bool IsChoicePending() {
  return TreeCardManager::Instance().CanOpenCard();
}

}  // namespace

bool CardEffects::IsBusy() const {
  return _applying || IsChoicePending() || TreeGameManager::Instance().IsCardOnItsWay();
}

void CardEffects::ShowCard() {
  // A reached marker, a resumed game and a finished card can all ask for the same choice, so a
  // wait that is already running is left alone.
  if (_offering.IsIdle()) _offering.Start(CheckShowCard());
}

Task<> CardEffects::CheckShowCard() {
  co_await WaitUntil([this] {
    const bool free = Screen().CheckGame() && !Parts().slots.IsDrag() && !IsDialogShown();
    // The wait also ends when the choice has gone, which is why it is tested once more before the
    // dialog opens.
    return !IsChoicePending() || (free && !_applying);
  });
  if (IsChoicePending()) UIManager::Instance().ShowUI<UIGameMagicTime>();
}

Task<> CardEffects::Apply(int cardId) {
  _applying = true;
  const CardRule* rule = TreeGameConfigManager::Instance().GetCardRuleByCardId(cardId);
  // A card without a rule counts as PlaceHolder, which no branch below accepts, so the rule is not
  // null where it is dereferenced.
  const CardType type = rule ? rule->cardType : CardType::PlaceHolder;
  if (type == CardType::ReviveProp) {
    co_await Parts().gameOver.Revive();
  } else if (type == CardType::GetEnergy) {
    co_await AddEnergyByProp(rule->param);
  } else if (type == CardType::Block_Reduce) {
    ShowCardBlockEffect(*rule);
  } else if (type > CardType::Start && type < CardType::PlaceHolder) {
    ShowCardEffect(*rule);
  }
  co_await Delay(kBetweenChoices);
  // This is cleared before CheckDie because IsBusy, and through it PostponesEndTest, would
  // otherwise still report this card as at work.
  _applying = false;
  ShowCard();
  co_await Parts().gameOver.CheckDie(false);
}

void CardEffects::ShowCardEffect(const CardRule& rule) {
  // An earlier water card may have left the emblem moving or lying at the water label, so each
  // effect starts again from the origin. The flight ends after 650 + 350 ms, just as the pause of
  // one second in Apply does.
  sp_cardEffect->KillTweens();
  sp_cardEffect->SetLocalPosition({});
  if (rule.cardType == CardType::ComboClearWaterAdd || rule.cardType == CardType::ComboClearWaterPrecentAdd)
    sp_cardEffect->Move(txt_water->WorldPosition(), kEmblemFlight)
        .SetDelay(kEmblemShown)
        .SetEase(Ease::InBack);
  PlaySound(MusicConfig::Audio_CardEffect);
  Run(PlayOnce(sp_cardEffect, rule.aniName));
}

void CardEffects::ShowCardBlockEffect(const CardRule& rule) {
  PlaySound(MusicConfig::Audio_CardEffect);
  Run(PlayOnce(sp_cardBlockEffect, rule.aniName));
}

Task<> CardEffects::AddEnergyByProp(int energy) {
  // The energy has to arrive before the freeze is checked, and the slots are looked at after that.
  co_await Parts().energy.AddEnergyByGet(energy, Parts().board.Center());
  Parts().freeze.CheckFreeze(true);
  Parts().slots.CheckBlockVisible();
}

Task<> CardEffects::PlayOnce(Ref<Skeleton> effect, std::string aniName) {
  effect->SetActive(true);
  co_await Delay(effect->Play(aniName).Duration());
  // Another card may have started a different clip on the same skeleton meanwhile, and that one
  // must stay visible. The name is passed by value so that it lasts through the wait.
  if (effect->CurrentClip() == aniName) effect->SetActive(false);
}

void CardEffects::Reset() {
  _applying = false;
  // The waiting offer is cancelled before the dialog is hidden, so that it cannot open it again.
  _offering.Cancel();
  UIManager::Instance().HideUI<UIGameMagicTime>();
  for (const Ref<Skeleton>& effect : {sp_cardEffect, sp_cardBlockEffect, sp_diamondCard})
    effect->SetActive(false);
}

}  // namespace tavinore
