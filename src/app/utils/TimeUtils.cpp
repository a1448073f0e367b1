/*
 * Derives stamps and the limits of days and weeks from the wall clock plus the zone's offset. A
 * stamp is the distance from CstEpoch(), the local time at Unix time 0. The limits go through the
 * same subtraction, so they can be compared directly with GetTimeSeconds().
 */
#include "app/utils/TimeUtils.h"

#include <fmt/core.h>

#include <ctime>

#include "platform/core/Clock.h"

namespace tavinore::TimeUtils {
namespace {

namespace chrono = std::chrono;

chrono::seconds ZoneOffsetAt(std::time_t unixTime) {
  // localtime_r need not reread the zone settings, so this call picks up a change.
  tzset();
  std::tm local{};
  localtime_r(&unixTime, &local);
  return chrono::seconds(local.tm_gmtoff);
}

LocalTime CstEpoch() {
  return LocalTime(ZoneOffsetAt(0));
}

chrono::local_time<chrono::milliseconds> PreciseNow() {
  const chrono::milliseconds wall(Clock::WallMilliseconds());
  // The offset is the one in force at this instant, summer time included.
  return LocalTime(ZoneOffsetAt(chrono::floor<chrono::seconds>(wall).count())) + wall;
}

chrono::local_days Today() {
  // Taken from the rounded Now(), so 23:59:59.6 already belongs to the next day.
  return chrono::floor<chrono::days>(Now());
}

chrono::local_days ThisSunday() {
  // Subtracting weekdays wraps to 0 to 6 days: Wednesday goes back 3, Sunday 0.
  return Today() - (chrono::weekday(Today()) - chrono::Sunday);
}

}  // namespace

LocalTime Now() {
  // The stamp and the date round alike: a week must not count as ended while it is still its last day.
  return chrono::round<chrono::seconds>(PreciseNow());
}

std::int64_t GetTimeSeconds() {
  return GetUnixTimeStamp(Now());
}

std::int64_t GetTimeMilliSeconds() {
  // Not rounded: at 10.6 seconds this gives 10600 while GetTimeSeconds() gives 11.
  return (PreciseNow() - CstEpoch()).count();
}

std::int64_t GetUnixTimeStamp(LocalTime dt) {
  return (dt - CstEpoch()).count();
}

LocalTime GetEpochTime(std::int64_t epoch) {
  return CstEpoch() + chrono::seconds(epoch);
}

chrono::sys_seconds GetDateTimeByTime(std::int64_t time) {
  // Adds no zone offset, unlike GetEpochTime: stamp 0 is midnight here, but 08:00 there if the
  // zone stood at +8 in 1970.
  return chrono::sys_seconds(chrono::seconds(time));
}

chrono::seconds GetDiffTimeSpan(std::int64_t time) {
  return chrono::abs(chrono::seconds(GetTimeSeconds() - time));
}

std::int64_t GetTorrowTime() {
  return GetUnixTimeStamp(Today() + chrono::days(1));
}

chrono::seconds GetTorrowTimeSpan() {
  return GetDiffTimeSpan(GetTorrowTime());
}

std::int64_t GetWeekFirstTime() {
  return GetUnixTimeStamp(ThisSunday());
}

std::int64_t GetNextWeekTime() {
  return GetUnixTimeStamp(ThisSunday() + chrono::weeks(1));
}

chrono::seconds GetNextWeekTimeSpan() {
  return GetDiffTimeSpan(GetNextWeekTime());
}

std::string GetNowDayKey() {
  const chrono::year_month_day date(Today());
  return fmt::format("{0}_{1}_{2}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()));
}

// Each unit is what the larger ones leave over: 90061 seconds give 1 day, 1 hour, 1 minute and 1
// second.
TimeParts::TimeParts(chrono::seconds span)
    : days(static_cast<int>(span / 24h)),
      hours(static_cast<int>(span % 24h / 1h)),
      minutes(static_cast<int>(span % 1h / 1min)),
      seconds(static_cast<int>(span % 1min / 1s)) {}

std::string TwoDigits(int value) {
  return fmt::format("{:02}", value);
}

}  // namespace tavinore::TimeUtils
