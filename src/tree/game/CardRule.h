#pragma once

#include <string>
#include <vector>

namespace tavinore {

// What the screen does at the moment a card is chosen.
enum class CardType {
  Start,
  RankEnergyAdd,
  Block_Reduce,
  NormalClearScoreAdd,
  FreezeClearScoreAdd,
  ComboClearScoreAdd,
  ComboClearWaterAdd,
  FreezeStepAdd,
  ComboClearWaterPrecentAdd,
  PlaceHolder,
  ReviveProp,
  GetEnergy,
  End,
};

// A card's lasting effect is fixed by its id; each stack adds the rule's `param` once more.
struct CardId {
  static constexpr int kPropEnergy = 1;     // Energy for each energy prop.
  static constexpr int kClearScore = 3;     // Percent of the score of a clear outside a freeze,
  static constexpr int kBigClearScore = 4;  // of such a clear of three lines or more,
  static constexpr int kFreezeScore = 5;    // of the clear that ends a freeze,
  static constexpr int kComboScore = 6;     // and of any clear in a combo.
  static constexpr int kComboWater = 7;     // Water for a clear in a combo.
  static constexpr int kFreezeTurns = 8;    // Turns of the next freeze, which uses up one stack.
  static constexpr int kWaterPercent = 9;   // Percent of a clear's water.
  // These change the weight of the shape `param` by `paramEx` hundredths of a percent.
  static constexpr int kFirstWeightCard = 11;
  static constexpr int kLastWeightCard = 18;
};

struct CardRule {
  int cardId = 0;
  CardType cardType = CardType::Start;
  int param = 0;
  int paramEx = 0;
  int addLimit = 0;        // The most stacks that a game can hold.
  int createXunLimit = 0;  // The number of the first choice that may offer it.
  int rate = 0;
  std::string aniName;

  // It acts when it is chosen and leaves no stack.
  bool IsInstant() const { return cardType == CardType::ReviveProp || cardType == CardType::GetEnergy; }
};

using CardGroupRule = std::vector<const CardRule*>;

}  // namespace tavinore
