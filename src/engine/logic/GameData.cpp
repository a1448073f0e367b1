/*
 * Holds the combo arithmetic and the reset and slot lookup of a game's record. During the guide
 * Add sets the count to 0, while PreviewAdd leaves it unchanged.
 */
#include "engine/logic/GameData.h"

#include <algorithm>

#include "engine/guide/GuideManager.h"

namespace tavinore {

void ComboData::Add(bool combo) {
  _comboCnt = combo && !GuideManager::Instance().InGuide() ? PreviewAdd(true) : 0;
}

int ComboData::PreviewAdd(bool clear) const {
  return clear && !GuideManager::Instance().InGuide() ? std::min(_comboCnt + 1, MaxComboCnt) : _comboCnt;
}

void GameData::ClearData() {
  *this = {.comboData = {.MaxComboCnt = comboData.MaxComboCnt}, .blockDifficult = blockDifficult};
  // Id 0 is below every dealt level, so the next deal sees a rise and loads new weights.
  blockDifficult.difficultId = 0;
}

const BlockGroupCacheItem* GameData::GroupInSlot(int index) const {
  const auto group = std::ranges::find(blockGroupItems, index, &BlockGroupCacheItem::index);
  return group == blockGroupItems.end() ? nullptr : &*group;
}

}  // namespace tavinore
