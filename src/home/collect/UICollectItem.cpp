/*
 * Fills one shelf of the collection and the places on it. The shelf hands one row to each place,
 * and the place asks CollectManager for the date on which the trophy was earned.
 */
#include "home/collect/UICollectItem.h"

#include <fmt/core.h>

#include "app/utils/TimeUtils.h"
#include "home/collect/CollectManager.h"

namespace tavinore {
namespace {

// Cuts the time down to its day and pads month and day to two digits, as in 2024.03.07.
std::string UtcDate(std::int64_t time) {
  const std::chrono::year_month_day date(
      std::chrono::floor<std::chrono::days>(TimeUtils::GetDateTimeByTime(time)));
  return fmt::format("{}.{:02}.{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

}  // namespace

void UICollectSubItem::SetData(const gameconf::CollectConfDefine& row) {
  go_item->SetActive(row.exist == 1);
  go_empty->SetActive(row.exist != 1);
  const CollectItem* owned = CollectManager::Instance().GetCollectInfoById(row.collectId);
  if (!owned) return;
  img_icon->SetNativeSprite(CollectSpritePath(row));
  // A time of 0 means no date to show, while showTime in the table switches off just the label.
  go_time->SetActive(owned->time > 0);
  txt_time->SetText(UtcDate(owned->time));
  txt_time->SetActive(row.showTime > 0);
}

void UICollectItem::SetData(std::span<const gameconf::CollectConfDefine> rows) {
  for (int i = 0; i < img_bg->ChildCount(); ++i) {
    const Ref<Node> slot = img_bg->Child(i);
    slot->SetActive(i < std::ssize(rows));
    // A place is active only while i is below the row count, which keeps rows[i] inside the span.
    // Two rows on three places leave the third hidden.
    if (slot->IsActive()) UICollectSubItem(slot).SetData(rows[i]);
  }
}

}  // namespace tavinore
