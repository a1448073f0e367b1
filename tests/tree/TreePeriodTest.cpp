#include "tree/event/TreePeriod.h"

#include <fmt/chrono.h>

#include "app/config/AppConfig.h"
#include "app/utils/TimeUtils.h"
#include "platform/core/Clock.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

class TreePeriodTest : public GameTest {
 protected:
  static void SetLocalTime(const char* zone, const std::string& monthDayAndTime, int year = 2025) {
    SetTimeZone(zone);
    std::tm local{.tm_isdst = -1};
    ASSERT_NE(strptime(fmt::format("{}-{}", year, monthDayAndTime).c_str(), "%Y-%m-%d %H:%M", &local),
              nullptr);
    Clock::SetWall(static_cast<double>(std::mktime(&local)));
  }

  // The wall clock's reading, as the period's stamps give it.
  static void SetLocalTime(TimeUtils::LocalTime wall) {
    const std::time_t local = wall.time_since_epoch().count();
    std::tm parts{};
    gmtime_r(&local, &parts);
    parts.tm_isdst = -1;
    Clock::SetWall(static_cast<double>(std::mktime(&parts)));
  }

  static TimeUtils::LocalTime Local(std::int64_t stamp) { return TimeUtils::GetEpochTime(stamp); }

  // Ends one period after another, from the one that contains the given time, and checks each against the
  // last. Stops at the first fault.
  static void FollowPeriods(const char* zone, int year, const std::string& from, int rounds) {
    using std::chrono::days;
    using Span = std::chrono::minutes;
    SetLocalTime(zone, from, year);
    TreePeriod last = TreePeriod::GetExpiredTime();
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE(fmt::format("after the period that ended {:%Y-%m-%d %H:%M}",
                               fmt::gmtime(Local(last.endTime).time_since_epoch().count())));
      // The end is checked for every ten seconds, so the first check may come at the very end or later.
      SetLocalTime(Local(last.endTime));
      const TreePeriod next = TreePeriod::GetExpiredTime();
      ASSERT_EQ(Local(next.startTime) - Local(last.endTime), 6h);
      ASSERT_EQ(Local(next.endTime) - Local(last.endTime), days(14));
      ASSERT_EQ(next.cycleStart, next.startTime);
      for (const Span later : std::to_array<Span>({5h + 59min, days(7), days(13) + 23h + 59min})) {
        SetLocalTime(Local(last.endTime) + later);
        ASSERT_EQ(OnLocalClock(TreePeriod::GetExpiredTime().startTime), OnLocalClock(next.startTime))
            << "when reset " << later << " after the last ended";
      }
      // Unlocked on any day of it, the first period ends with it, or is the next one when it ends tomorrow.
      for (int day = 0; day < 14; ++day) {
        for (const Span time : std::to_array<Span>({30min, 23h + 30min})) {
          SetLocalTime(Local(last.endTime) + days(day) + time);
          const TreePeriod first = TreePeriod::GetFirstOpenTime();
          const TimeUtils::LocalTime end = Local(next.endTime);
          const bool lastDay = day == 13;
          SCOPED_TRACE(fmt::format("unlocked on day {} at {:%H:%M}", day, time));
          ASSERT_EQ(Local(first.startTime), lastDay ? end + 6h : Local(last.endTime) + days(day + 1));
          ASSERT_EQ(Local(first.endTime), lastDay ? end + days(14) : end);
          ASSERT_EQ(first.cycleStart, lastDay ? first.startTime : next.startTime);
        }
      }
      last = next;
    }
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
      // East of UTC+8 too, a cycle begins with the local Sunday.
      {"Asia/Tokyo", "06-04 12:00", "06-05 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Tokyo", "06-10 12:00", "06-11 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"Asia/Tokyo", "06-15 00:59", "06-16 00:00", "06-29 00:00", "06-15 06:00", "06-29 00:00"},
      {"Asia/Tokyo", "06-15 01:00", "06-16 00:00", "06-29 00:00", "06-15 06:00", "06-29 00:00"},
      // West of it, the local Saturday stays the last day of a cycle.
      {"America/New_York", "06-04 12:00", "06-05 00:00", "06-15 00:00", "06-01 06:00", "06-15 00:00"},
      {"America/New_York", "06-14 09:00", "06-15 06:00", "06-29 00:00", "06-01 06:00", "06-15 00:00"},
      {"America/New_York", "06-14 20:00", "06-15 06:00", "06-29 00:00", "06-01 06:00", "06-15 00:00"},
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

// Each period follows the last one, six hours after it ended, and runs for two weeks of the local calendar,
// whichever side of UTC+8 the clocks are, and also when they change in between. Most chains start in
// January 2025 and run for a year, through every zone's changes to summer time and back; two run across the
// first cycle, for a clock that is set back.
TEST_F(TreePeriodTest, EachPeriodBeginsWhenTheLastEndedAndLastsTwoWeeksInEveryZone) {
  struct Case {
    const char* zone;
    int year;
  };
  for (const auto [zone, year] : std::to_array<Case>({{"Asia/Shanghai", 2025},
                                                      {"Asia/Tokyo", 2025},
                                                      {"Australia/Sydney", 2025},
                                                      {"Pacific/Auckland", 2025},
                                                      {"Pacific/Kiritimati", 2025},
                                                      {"America/New_York", 2025},
                                                      {"Europe/London", 2025},
                                                      {"UTC", 2025},
                                                      {"Pacific/Pago_Pago", 2025},
                                                      {"Asia/Shanghai", 2023},
                                                      {"Australia/Sydney", 2023}})) {
    SCOPED_TRACE(zone);
    FollowPeriods(zone, year, "01-15 12:00", 27);
  }
}

// Where the clocks are at UTC+8 the cycles are those counted in seconds from the application's anchor, as
// the saved periods of its players were.
TEST_F(TreePeriodTest, AtUtcPlus8TheCyclesAreCountedFromTheAnchor) {
  constexpr std::int64_t kHour = 3600;
  constexpr std::int64_t kCycle = 14 * 24 * kHour;
  SetTimeZone("Asia/Shanghai");
  for (std::int64_t now = AppConfig::AppInitTime; now < AppConfig::AppInitTime + 80 * kCycle;
       now += 7 * kHour) {
    SCOPED_TRACE(OnLocalClock(now));
    Clock::SetWall(static_cast<double>(now));
    const std::int64_t cycle = AppConfig::AppInitTime + (now - AppConfig::AppInitTime) / kCycle * kCycle;
    const TreePeriod current = TreePeriod::GetExpiredTime();
    EXPECT_EQ(current.startTime, cycle + 6 * kHour);
    EXPECT_EQ(current.endTime, cycle + kCycle);
    const std::int64_t tomorrow = TimeUtils::GetTorrowTime();
    const TreePeriod first = TreePeriod::GetFirstOpenTime();
    EXPECT_EQ(first.startTime, tomorrow < cycle + kCycle ? tomorrow : cycle + kCycle + 6 * kHour);
    EXPECT_EQ(first.endTime, tomorrow < cycle + kCycle ? cycle + kCycle : cycle + 2 * kCycle);
  }
}

}  // namespace
}  // namespace tavinore
