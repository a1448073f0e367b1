/*
 * Builds a row of award cells, one for each item, giving each its icon and count and then scaling
 * the row to its width.
 */
#include "services/awards/UIAwardItem.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/collect/CollectManager.h"
#include "services/awards/AwardConfig.h"

namespace tavinore {

namespace {

// 50 coins still show the plain gold icon, 51 the heap.
constexpr int kMostLooseCoins = 50;
constexpr float kLargestRowScale = 1.5F;  // The icons blur beyond it.

}  // namespace

void UIAwardItem::FillRow(const Ref<Node>& row, const std::vector<AwardItem>& items) {
  TransformExtension::RemoveAllChildren(row);
  float width = 0;
  for (const AwardItem& item : items) {
    UIAwardItem cell(ResManager::Instance().Spawn(AwardConfig::AwardItemPrefab, row));
    cell.SetData(item);
    width += cell.Root()->Size().x;
  }
  row->ApplyLayout();
  // Cells 800 wide in a row of 600 give a scale of 0.75; cells 300 wide would give 2 and are held
  // to 1.5. An empty list leaves the scale alone and avoids a division by zero.
  if (width > 0) row->SetLocalScale(std::min(row->Size().x / width, kLargestRowScale));
}

std::string UIAwardItem::IconPath(const AwardItem& item) {
  if (item.awardId == PropId::GoldId && item.awardCnt > kMostLooseCoins) {
    return std::string(AwardConfig::GoldHeapIcon);
  }
  const std::string_view icon = AwardConfig::GetPropName(item.awardId);
  if (!icon.empty()) return std::string(icon);
  const gameconf::CollectConfDefine* collect = ConfigManager::Instance().GetCollectConfigById(item.awardId);
  return collect ? CollectSpritePath(*collect) : "";
}

void UIAwardItem::SetData(const AwardItem& item) {
  const std::string icon = IconPath(item);
  // An unknown id has no path, so the image is left as it was.
  if (!icon.empty()) img_icon->SetNativeSprite(icon);
  txt_num->SetText(Localized(CommonText::kCount, item.awardCnt));
}

}  // namespace tavinore
