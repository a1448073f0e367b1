#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/GameTypes.h"
#include "framework/BaseInstance.h"

namespace tavinore {

// Asks the effect overlay for a floating tip or for flying gold, so that callers need not know it.
class QuickUIManager : public BaseInstance<QuickUIManager> {
 public:
  void ShowTips(const std::string& tips);
  void ShowTips(int id);

  // One animation for each gold entry. The gold has been added already.
  void ShowGoldAni(const std::vector<AwardItem>& awardItemList, int mult) {
    PlayGoldAni(awardItemList, mult);
  }
  void ShowGoldAni(int propid, int propcnt, int mult) { PlayGoldAni({{propid, propcnt}}, mult); }
  void ShowGoldAni(std::string_view award, int mult);

 private:
  void PlayGoldAni(const std::vector<AwardItem>& awardItemList, int mult);
};

}  // namespace tavinore
