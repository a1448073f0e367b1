#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/logic/GenerationConfig.h"
#include "framework/BaseInstance.h"
#include "platform/task/Task.h"
#include "tree/game/CardRule.h"

namespace tavinore {

// The tree mode's tables: those that both modes have, the magic cards and the score milestones.
class TreeGameConfigManager : public GenerationConfig, public BaseInstance<TreeGameConfigManager> {
 public:
  // A hand holds one card of each of these groups where it can; cards of other groups are never dealt.
  static constexpr std::array kDealGroups{1, 3, 5};

  TreeGameConfigManager() : GenerationConfig(TreeGameSimulateConfig::Instance()) {}

  // Both fail with the file, table and row named.
  Task<> InitConfig();
  void LoadConfig(std::string_view text);

  const gameconf::TreeMagicConfDefine* GetCardConfigById(int cardId) const;
  // Null for a card that is never dealt.
  const CardRule* GetCardRuleByCardId(int cardId) const;
  CardGroupRule GetCardGroupListByGroupType(int groupType) const;
  // Up to three different cards: one from each list, completed from all of them.
  static std::vector<int> CreateCardList(const std::vector<CardGroupRule>& eligible);

  const auto& GetRankPropConf() const { return _config.TreeRankPropConf; }

 private:
  void LoadCards();

  gameconf::TreeGameConfig _config;
  std::map<int, CardRule> _cardRuleMap;
};

}  // namespace tavinore
