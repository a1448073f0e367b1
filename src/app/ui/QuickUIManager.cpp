/*
 * Turns requests for tips and gold into events; the overloads converge on one method for each
 * kind, which drops what has nothing to show.
 */
#include "app/ui/QuickUIManager.h"

#include "app/GameEvents.h"
#include "app/language/LanguageManager.h"
#include "app/utils/StringUtils.h"
#include "platform/core/Math.h"

namespace tavinore {

void QuickUIManager::ShowTips(const std::string& tips) {
  if (!tips.empty()) EventManager::Instance().DispatchEvent(Events::Show_Tips, tips);
}

void QuickUIManager::ShowTips(int id) {
  ShowTips(Localized(id));
}

void QuickUIManager::ShowGoldAni(std::string_view award, int mult) {
  PlayGoldAni(StringExtension::GetAwardItems(award), mult);
}

void QuickUIManager::PlayGoldAni(const std::vector<AwardItem>& awardItemList, int mult) {
  for (const AwardItem& item : awardItemList) {
    // Other awards are skipped, and each gold entry sends an event of its own: 50 gold with mult 2
    // sends 100.
    if (item.awardId != PropId::GoldId) continue;
    EventManager::Instance().DispatchEvent(Events::Show_GetGold_Ani, SaturatingMultiply(mult, item.awardCnt));
  }
}

}  // namespace tavinore
