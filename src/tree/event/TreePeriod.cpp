#include "tree/event/TreePeriod.h"

#include "app/config/AppConfig.h"
#include "app/utils/TimeUtils.h"

namespace tavinore {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kWeek = kHour * 24 * 7;
constexpr std::int64_t kPause = 6 * kHour;
// Sunday 2023-12-31 00:00 at UTC+8. Weeks are counted from here in every zone, while their days are local.
constexpr std::int64_t kFirstCycle = AppConfig::AppInitTime;

bool IsSecondWeek() {
  return TimeUtils::GetDiffTimeSpan(kFirstCycle).count() / kWeek % 2 == 1;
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
  return CycleFrom(TimeUtils::GetWeekFirstTime() - (IsSecondWeek() ? kWeek : 0));
}

}  // namespace tavinore
