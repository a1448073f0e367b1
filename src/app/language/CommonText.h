#pragma once

namespace tavinore {

// The ids of the texts that several screens show. Any other is named in the file that uses it.
struct CommonText {
  static constexpr int kPlay = 100029;
  static constexpr int kRank = 100030;
  static constexpr int kOk = 100044;
  static constexpr int kHome = 100049;
  static constexpr int kFreeze = 100059;
  static constexpr int kFree = 100062;
  static constexpr int kCount = 100073;
  static constexpr int kMultiply = 100092;
  static constexpr int kClaim = 100095;
  static constexpr int kDaysAndHours = 100122;
  static constexpr int kWater = 100132;
  static constexpr int kOffline = 100141;
  static constexpr int kContinue = 100157;
};

}  // namespace tavinore
