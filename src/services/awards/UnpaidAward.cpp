/*
 * Keeps one award string for each source in a single saved record. Note and Forget load the whole
 * record, change one field and save it again, so what the other sources are owed survives. PayAll
 * merges the fields into one list, clears the record and then grants the list.
 */
#include "services/awards/UnpaidAward.h"

#include <array>
#include <string>
#include <vector>

#include "app/config/ConfigManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/StringUtils.h"
#include "services/awards/AwardManager.h"

namespace tavinore::UnpaidAward {
namespace {

struct UnpaidAwardInfo {
  std::string lucky;
  std::string surpriseLucky;
  std::string dailyGift;
  JSON_FIELDS(lucky, surpriseLucky, dailyGift)
};

// In the order of Source.
constexpr std::array kAwards{&UnpaidAwardInfo::lucky, &UnpaidAwardInfo::surpriseLucky,
                             &UnpaidAwardInfo::dailyGift};

std::vector<AwardItem> Items(const UnpaidAwardInfo& info) {
  std::vector<AwardItem> items;
  for (const auto award : kAwards) {
    AwardManager::MergeAwardItem(items, StringExtension::GetAwardItems(info.*award));
  }
  return items;
}

UnpaidAwardInfo Load() {
  // Fields without an award are skipped, since Forget leaves them that way and they hold nothing
  // to check.
  const auto check = [](const UnpaidAwardInfo& info) {
    for (const auto award : kAwards) {
      if (!(info.*award).empty()) ConfigManager::Instance().CheckAward(info.*award);
    }
  };
  return SavedRecord::Load<UnpaidAwardInfo>(KeyConfig::UnpaidAward_Key, check).value_or(UnpaidAwardInfo{});
}

void Save(const UnpaidAwardInfo& info) {
  SavedRecord::Save(KeyConfig::UnpaidAward_Key, info, "SaveUnpaidAward:");
}

}  // namespace

void Note(Source source, std::string_view award) {
  UnpaidAwardInfo info = Load();
  // The enum value is the index into kAwards: DailyGift is 2 and picks dailyGift. A second award
  // noted for a source replaces the first.
  info.*kAwards.at(static_cast<std::size_t>(source)) = award;
  Save(info);
}

void Forget(Source source) {
  Note(source, "");
}

void PayAll() {
  const std::vector<AwardItem> items = Items(Load());
  if (items.empty()) return;
  // The record is cleared before the grant, so a stop between the two cannot lead to a second
  // payment at the next start.
  Save({});
  // At start-up, with no coins to fly.
  AwardManager::Instance().AddAward(items, 1, GoldShown::AtOnce);
}

}  // namespace tavinore::UnpaidAward
