#include "tree/event/TreePeriod.h"

#include <fmt/chrono.h>

#include "app/utils/TimeUtils.h"
#include "platform/core/Clock.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

class TreePeriodTest : public GameTest {
 protected:
  static void SetLocalTime(const char* zone, const std::string& monthDayAndTime) {
    SetTimeZone(zone);
    std::tm local{.tm_isdst = -1};
    ASSERT_NE(strptime(("2025-" + monthDayAndTime).c_str(), "%Y-%m-%d %H:%M", &local), nullptr);
    Clock::SetWall(static_cast<double>(std::mktime(&local)));
  }

  static std::string OnLocalClock(std::int64_t stamp) {
    return fmt::format("{:%m-%d %H:%M}",
                       fmt::gmtime(TimeUtils::GetEpochTime(stamp).time_since_epoch().count()));
  }
};

// In 2025 cycles begin on 9 and 23 March, and on 1 and 15 June.
TEST_F(TreePeriodTest, FollowsTheTwoWeekCycleOnTheLocalCalendar) {
  struct Case {
    const char* zone;
    const char* now;
    const char* firstStart;
    const char* firstEnd;
    const char* currentStart;
    const char* currentEnd;
  };
  const Case cases[] = {
      {"Asia/Shanghai", "06-04 12:00", "06-05 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Shanghai", "06-07 23:59", "06-08 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Shanghai", "06-13 23:59", "06-14 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Shanghai", "06-14 12:00", "06-15 06:00", "06-29 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Shanghai", "06-15 00:00", "06-16 00:00", "06-29 00:00", "06-15 06:00", "06-29 00:00"},
      // East of UTC+8, Sunday begins before the week is counted.
      {"Asia/Tokyo", "06-04 12:00", "06-05 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Tokyo", "06-10 12:00", "06-11 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Tokyo", "06-15 00:59", "06-16 00:00", "06-22 00:00", "06-08 06:00", "06-22 00:00"},
      {"Asia/Tokyo", "06-15 01:00", "06-16 00:00", "06-29 00:00", "06-15 06:00", "06-29 00:00"},
      // West of it, the week is counted during Saturday.
      {"America/New_York", "06-04 12:00", "06-05 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"America/New_York", "06-14 09:00", "06-15 06:00", "06-29 00:00", "06-01 06:00", "06-15 00:00"},
      {"America/New_York", "06-14 20:00", "06-15 00:00", "06-22 00:00", "06-08 06:00", "06-22 00:00"},
      // The clocks go forward on 9 March in New York and on 30 March in Berlin.
      {"America/New_York", "03-09 00:00", "03-10 00:00", "03-23 00:00", "03-09 06:00", "03-23 00:00"},
      {"Europe/Berlin", "03-26 12:00", "03-27 00:00", "04-06 00:00", "03-23 06:00", "04-06 00:00"},
      {"Europe/Berlin", "04-02 12:00", "04-03 00:00", "04-06 00:00", "03-23 06:00", "04-06 00:00"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("{} {}", each.zone, each.now));
    SetLocalTime(each.zone, each.now);
    EXPECT_EQ(OnLocalClock(TreePeriod::GetFirstOpenTime().startTime), each.firstStart);
    EXPECT_EQ(OnLocalClock(TreePeriod::GetFirstOpenTime().endTime), each.firstEnd);
    EXPECT_EQ(OnLocalClock(TreePeriod::GetExpiredTime().startTime), each.currentStart);
    EXPECT_EQ(OnLocalClock(TreePeriod::GetExpiredTime().endTime), each.currentEnd);
  }
}

}  // namespace
}  // namespace tavinore
