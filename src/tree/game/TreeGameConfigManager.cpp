/*
 * Loads the tree game's configuration and deals hands of magic cards from it. The file's tables go
 * to the shared loader, while the card rows become CardRule entries that the card manager looks up
 * by id or by group. CreateCardList then draws from the groups it is given, weighted by each
 * card's rate. Rules are handed out as pointers into this manager's map, so they last only until
 * the configuration is loaded again.
 */
#include "tree/game/TreeGameConfigManager.h"

#include "app/config/ConfigFile.h"
#include "app/config/DataConfig.h"
#include "app/utils/RandUtils.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "framework/resources/ResManager.h"

namespace tavinore {

using namespace gameconf;

namespace {

constexpr std::size_t kHandSize = 3;

// The list must not be empty, because the first card is the fallback when the weighted draw yields
// nothing.
const CardRule* GetRandomCard(const CardGroupRule& cards) {
  const auto* drawn = RandUtils::WeightedDraw(cards, [](const CardRule* card) { return card->rate; });
  return drawn ? *drawn : cards.front();
}

}  // namespace

Task<> TreeGameConfigManager::InitConfig() {
  LoadConfig(co_await ResManager::Instance().LoadTextAsync(std::string(DataConfig::TreeGame_Config_Path)));
}

void TreeGameConfigManager::LoadConfig(std::string_view text) {
  _config = ConfigFile::Map<TreeGameConfig>(DataConfig::TreeGame_Config_Path, text);
  ConfigFile::At(DataConfig::TreeGame_Config_Path, [this] {
    LoadTables({"Tree", _config.TreeRangeConf, _config.TreeBlockDifficultConf, _config.TreeBlockRandConf,
                _config.TreeBlockPoolConf, _config.TreeScoreConf, _config.TreeSuperConf,
                _config.TreeBlockConf, _config.TreeGameGlobclConf});
    LoadCards();
    ConfigFile::ForEachRow("TreeRankPropConf", _config.TreeRankPropConf,
                           [](const TreeRankPropConfDefine& row) {
                             // The number is cast only to compare it with the range of item types;
                             // the row keeps its plain integer.
                             RequireInRange(static_cast<BlockGameItemType>(row.propType),
                                            BlockGameItemType::Copy, BlockGameItemType::Card, "propType");
                           });
  });
}

void TreeGameConfigManager::LoadCards() {
  _cardRuleMap.clear();
  ConfigFile::ForEachRow("TreeMagicConf", _config.TreeMagicConf, [this](const TreeMagicConfDefine& row) {
    // Rows outside the deal groups get no rule, so GetCardRuleByCardId returns null for them
    // although GetCardConfigById still finds the row.
    if (std::ranges::count(kDealGroups, row.cardGroupId) == 0) return;
    // A value of "5" gives param 5 and paramEx 0, while "3,200" gives 3 and 200. Only param has to
    // be non-negative, as a weight change may go down.
    const auto [param, paramEx] = row.value.find(',') == std::string::npos
                                      ? std::pair(StringUtils::ToInt(row.value), 0)
                                      : QuickUtils::Parse(row.value);
    RequireAtLeast(row.cardId, 1, "cardId");
    RequireAtLeast(param, 0, "value");
    // The lookup by id finds the first row that has it, so a second row with the same id is at
    // another address and fails.
    Require(GetCardConfigById(row.cardId) == &row, "the card is listed twice");
    _cardRuleMap[row.cardId] = {row.cardId,     static_cast<CardType>(row.cardType),
                                param,          paramEx,
                                row.stackLimit, row.createCntLimit,
                                row.createRate, row.aniName};
  });
}

const TreeMagicConfDefine* TreeGameConfigManager::GetCardConfigById(int cardId) const {
  return ConfigFile::FindRow(_config.TreeMagicConf, &TreeMagicConfDefine::cardId, cardId);
}

const CardRule* TreeGameConfigManager::GetCardRuleByCardId(int cardId) const {
  const auto rule = _cardRuleMap.find(cardId);
  return rule == _cardRuleMap.end() ? nullptr : &rule->second;
}

CardGroupRule TreeGameConfigManager::GetCardGroupListByGroupType(int groupType) const {
  CardGroupRule cards;
  // Walks the table instead of the map, so the cards keep the order of the file.
  for (const TreeMagicConfDefine& row : _config.TreeMagicConf) {
    const CardRule* rule = GetCardRuleByCardId(row.cardId);
    if (rule && row.cardGroupId == groupType) cards.push_back(rule);
  }
  return cards;
}

std::vector<int> TreeGameConfigManager::CreateCardList(const std::vector<CardGroupRule>& eligible) {
  // Holds the cards of all groups that are not yet in the hand. Since take removes each drawn
  // card, the later draws cannot repeat one.
  CardGroupRule rest;
  for (const CardGroupRule& group : eligible) rest.insert(rest.end(), group.begin(), group.end());
  std::vector<int> hand;
  const auto take = [&](const CardRule* card) {
    hand.push_back(card->cardId);
    std::erase(rest, card);
  };
  // Each group that has cards gives one first, and the rest fill the hand. Groups of 1, 0 and 4
  // cards give two cards here, and the third is drawn from the 3 that are left. With too few cards
  // the hand stays short, or empty.
  for (const CardGroupRule& group : eligible) {
    if (!group.empty()) take(GetRandomCard(group));
  }
  while (hand.size() < kHandSize && !rest.empty()) take(GetRandomCard(rest));
  return hand;
}

}  // namespace tavinore
