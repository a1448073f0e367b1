#include "tree/event/TreePeriod.h"

#include <chrono>

#include "app/config/AppConfig.h"
#include "app/utils/TimeUtils.h"

namespace tavinore {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kWeek = kHour * 24 * 7;
constexpr std::int64_t kPause = 6 * kHour;
// The anchor is Sunday 2023-12-31 00:00 at UTC+8. Weeks are counted from that date on the local calendar, so
// that in every zone a cycle begins on the Sunday on which the last one ended.
constexpr chrono::local_days kFirstCycle = chrono::floor<chrono::days>(
    chrono::local_seconds(chrono::seconds(AppConfig::AppInitTime) + chrono::hours(8)));
static_assert(chrono::weekday(kFirstCycle) == chrono::Sunday);

bool IsSecondWeek(std::int64_t sunday) {
  const chrono::local_days week = chrono::floor<chrono::days>(TimeUtils::GetEpochTime(sunday));
  return (week - kFirstCycle) / chrono::weeks(1) % 2 != 0;
}

TreePeriod CycleFrom(std::int64_t sunday) {
  return {.startTime = sunday + kPause, .endTime = sunday + 2 * kWeek, .cycleStart = sunday + kPause};
}

}  // namespace

TreePeriod TreePeriod::GetFirstOpenTime() {
  TreePeriod period = GetExpiredTime();
  period.startTime = TimeUtils::GetTorrowTime();
  return period.startTime < period.endTime ? period : CycleFrom(period.endTime);
}

TreePeriod TreePeriod::GetExpiredTime() {
  const std::int64_t sunday = TimeUtils::GetWeekFirstTime();
  return CycleFrom(sunday - (IsSecondWeek(sunday) ? kWeek : 0));
}

}  // namespace tavinore
