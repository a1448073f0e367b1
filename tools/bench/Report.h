#pragma once

#include <string_view>
#include <vector>

namespace tavinore {

// Prints figures beside their targets as they come, and counts the misses.
class Report {
 public:
  void AtMost(std::string_view what, double measured, double target, std::string_view unit = {});
  void AtLeast(std::string_view what, double measured, double target, std::string_view unit = {});
  // A figure without a target of its own.
  static void Note(std::string_view what, double measured, std::string_view unit = {});

  int Misses() const { return _misses; }

 private:
  void Judge(std::string_view what, double measured, std::string_view unit, std::string_view target,
             bool met);

  int _misses = 0;
};

// The sample that this share of them does not exceed.
double Percentile(std::vector<double> samples, double share);
// The processor time that this thread has used. Unlike the wall clock, it does not count other programs.
double ThreadMilliseconds();

}  // namespace tavinore
