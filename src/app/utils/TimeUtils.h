#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// Time stamps and the boundaries of local days and weeks; weeks start on Sunday. A stamp counts the seconds
// that the local wall clock has moved since the epoch, so it is Unix time while the zone keeps the offset it
// had in 1970, and every local day is 86400 of them.
namespace tavinore::TimeUtils {

using LocalTime = std::chrono::local_seconds;

LocalTime Now();
std::int64_t GetTimeSeconds();
std::int64_t GetTimeMilliSeconds();
std::int64_t GetUnixTimeStamp(LocalTime dt);
LocalTime GetEpochTime(std::int64_t epoch);
std::chrono::sys_seconds GetDateTimeByTime(std::int64_t time);
// How far the stamp lies from now, in either direction.
std::chrono::seconds GetDiffTimeSpan(std::int64_t time);

std::int64_t GetTorrowTime();  // The coming midnight.
std::chrono::seconds GetTorrowTimeSpan();
std::int64_t GetWeekFirstTime();
std::int64_t GetNextWeekTime();
std::chrono::seconds GetNextWeekTimeSpan();
std::string GetNowDayKey();  // Such as "2024_3_7".

// Stored stamps beyond this (the year 10000) are damage, and would overflow the calendar.
inline constexpr std::int64_t kLatestStamp = 253'402'300'800;

// A span taken apart for display.
struct TimeParts {
  explicit TimeParts(std::chrono::seconds span);
  int days;
  int hours;
  int minutes;
  int seconds;
};
std::string TwoDigits(int value);

}  // namespace tavinore::TimeUtils
