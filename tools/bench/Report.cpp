/*
 * Prints each measurement as one row of text and flushes it at once, so that a long run shows its
 * progress. AtMost and AtLeast make their comparison and pass the result to Judge, which alone
 * counts misses; Note prints the same row without a verdict. A figure that equals its target meets
 * it.
 */
#include "bench/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>

namespace tavinore {
namespace {

std::string Figure(double value) {
  const bool whole = value >= 100 || value == std::round(value);
  // Fewer decimals as the value grows: 0.25 gives 0.250, 4.2 gives 4.20, 12.34 gives 12.3 and
  // 150.7 gives 151. Whole numbers get none.
  return fmt::format("{:.{}f}", value, whole ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3);
}

std::string Row(std::string_view what, double measured, std::string_view unit) {
  return fmt::format("{:<66}{:>8} {:<6}", what, Figure(measured), unit);
}

}  // namespace

void Report::AtMost(std::string_view what, double measured, double target, std::string_view unit) {
  Judge(what, measured, unit, "at most " + Figure(target), measured <= target);
}

void Report::AtLeast(std::string_view what, double measured, double target, std::string_view unit) {
  Judge(what, measured, unit, "at least " + Figure(target), measured >= target);
}

void Report::Note(std::string_view what, double measured, std::string_view unit) {
  std::cout << Row(what, measured, unit) << std::endl;
}

void Report::Judge(std::string_view what, double measured, std::string_view unit, std::string_view target,
                   bool met) {
  _misses += met ? 0 : 1;
  std::cout << fmt::format("{}{:<16}{}", Row(what, measured, unit), target, met ? "ok" : "MISSED")
            << std::endl;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // Rounds the rank up: for ten samples, a share of 0.5 gives ceil(4.5) = 5, the sixth smallest.
  // There must be at least one sample.
  return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size() - 1))));
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace tavinore
