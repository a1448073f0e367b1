/*
 * Draws one card of the offered hand. InitData stores the card's id and sets its picture, and
 * RefreshText looks up the texts by that id, so a language change can repeat the lookup without a
 * new deal. The selected look is set separately, by the dialog that owns the items.
 */
#include "tree/cards/UIMagicCardItem.h"

#include <fmt/core.h>

#include <cstdlib>

#include "app/language/LanguageManager.h"
#include "framework/ui/ViewExtensions.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore {
namespace {

struct GameMagicTimeConf {
  static constexpr std::string_view Card_Bg_Selected =
      "Assets/AssetPackage/Game/GameMagicTime/Image/mf_di_xz.png";
  static constexpr std::string_view Card_Bg_NoSelected =
      "Assets/AssetPackage/Game/GameMagicTime/Image/mf_di.png";
};

// The number in a card's description. A shape card's `param` is its shape, and its text says which way it
// pushes.
int StatedNumber(const CardRule& rule) {
  // Block_Reduce states its paramEx without the sign and divided by 100, with the remainder cut
  // off: -2500 gives 25.
  return rule.cardType == CardType::Block_Reduce ? std::abs(rule.paramEx) / 100 : rule.param;
}

}  // namespace

UIMagicCardItem::UIMagicCardItem(Ref<Node> root, std::function<void()> onTap) : CompBase(std::move(root)) {
  // The Find members are initialised before this body runs, so btn_card is already bound.
  GuiExtension::AddClickEvent(btn_card, std::move(onTap));
}

void UIMagicCardItem::InitData(int cardId) {
  // Must be set before RefreshText, which reads it.
  _cardId = cardId;
  img_icon->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/GameMagicTime/Image/card_{0}.png", cardId));
  RefreshText();
  sp_deal->Play("deal");
}

void UIMagicCardItem::RefreshText() {
  const TreeGameConfigManager& config = TreeGameConfigManager::Instance();
  const auto* row = config.GetCardConfigById(_cardId);
  const CardRule* rule = config.GetCardRuleByCardId(_cardId);
  // An id without a config row or rule leaves the present texts alone. That also covers an item
  // that has not been dealt a card yet.
  if (!row || !rule) return;
  txt_title->SetText(Localized(row->titleId));
  txt_desc->SetText(Localized(row->descId, StatedNumber(*rule)));
}

void UIMagicCardItem::RefreshSelected(bool selected) {
  // The marked card takes no further taps, so it can't be selected again and restart its
  // animation.
  btn_card->SetInteractable(!selected);
  btn_card->SetSprite(selected ? GameMagicTimeConf::Card_Bg_Selected : GameMagicTimeConf::Card_Bg_NoSelected);
  if (selected) {
    sp_mark->PlayThenLoop("raise", "hover");
  } else {
    sp_mark->Loop("rest");
  }
}

}  // namespace tavinore
