/*
 * Pins down the helpers for time, text and random numbers with tables of inputs and expected
 * results. The time tests set both the zone and the wall clock before each question, since the
 * answers depend on the two together. The remaining tests need no game and call the helpers
 * directly.
 */
#include <gmock/gmock.h>

#include "app/utils/RandUtils.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

using testing::ElementsAre;

using TimeTest = GameTest;

TEST_F(TimeTest, DaysAndWeeksEndAtLocalMidnight) {
  struct Case {
    const char* zone;
    double unixTime;
    const char* day;
    std::chrono::seconds toMidnight;
    std::chrono::seconds toNextWeek;
  };
  // Weeks begin on Sunday, so one second earlier both spans are 1s. A quarter of a second earlier
  // already counts as Sunday, because the time is not simply cut down to whole seconds.
  constexpr double kSunday = 1'749'945'600;  // 15 June 2025, 00:00 in UTC.
  // In this notation a positive offset lies west of UTC. IST-5:30 is thus ahead: 23:00 UTC on the
  // 14th is 04:30 on the 15th there, 19.5 hours before midnight.
  constexpr auto kNewYork = "EST5EDT,M3.2.0,M11.1.0";
  for (const Case& each : std::to_array<Case>({
           {"UTC", kSunday - 1, "2025_6_14", 1s, 1s},
           {"UTC", kSunday - 0.25, "2025_6_15", 24h, 168h},
           {"UTC", kSunday, "2025_6_15", 24h, 168h},
           {"IST-5:30", kSunday - 3600, "2025_6_15", 19h + 30min, 163h + 30min},
           {kNewYork, kSunday, "2025_6_14", 4h, 4h},
           {kNewYork, 1'741'496'400, "2025_3_9", 24h, 168h},  // The day on which the clocks go forward.
           {"UTC", 4'107'542'400, "2100_3_1", 24h, 144h},
       })) {
    SCOPED_TRACE(testing::Message() << each.zone << " on " << each.day);
    SetTimeZone(each.zone);
    Clock::SetWall(each.unixTime);
    EXPECT_EQ(TimeUtils::GetNowDayKey(), each.day);
    EXPECT_EQ(TimeUtils::GetTorrowTimeSpan(), each.toMidnight);
    // Both stamps follow the local clock face, so the day on which the clocks go forward still
    // measures 24 hours, although only 23 pass.
    EXPECT_EQ(TimeUtils::GetNextWeekTime() - TimeUtils::GetTimeSeconds(), each.toNextWeek.count());
    EXPECT_EQ(TimeUtils::GetNextWeekTime() - TimeUtils::GetWeekFirstTime(), 7 * 86'400);
  }
}

TEST_F(TimeTest, AStampIsUnixTimeInAZoneOfFixedOffsetAlsoAfter2038) {
  SetTimeZone("JST-9");
  // The value exceeds a signed 32-bit integer, and the zone's nine hours must not be added to it.
  Clock::SetWall(4'107'542'400);
  EXPECT_EQ(TimeUtils::GetTimeSeconds(), 4'107'542'400);
}

TEST(TextUtilsTest, ShortensNamesByWidth) {
  // Six characters or fewer stay whole, even six wide ones. A longer name is cut to a width of 6
  // in which a wide character takes 2. In "a一二三四bc" the first three use 5, the next two wide ones
  // no longer fit and are skipped, and b fills the last place.
  for (const auto& [name, shown] : std::to_array<std::pair<const char*, const char*>>({
           {"", "..."},
           {"abcdef", "abcdef"},
           {"abcdefg", "abcdef..."},
           {"éééééééé", "éééééé..."},
           {"一二三四五六", "一二三四五六"},
           {"一二三四五ab", "一二三..."},
           {"a一二三四bc", "a一二b..."},
       })) {
    EXPECT_EQ(StringUtils::DealNickName(name, 6), shown);
  }
}

TEST(TextUtilsTest, NamesOrdinals) {
  for (const std::string name : {"0th", "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd",
                                 "23rd", "101st", "112th"}) {
    // stoi stops at the first letter, so each string supplies both the number and its expected
    // name. 11 to 13 and 112 take "th" despite their last digit.
    EXPECT_EQ(QuickUtils::GetRankName(std::stoi(name)), name);
  }
}

TEST(TextUtilsTest, FillsMarkersInOrderAndOnlyOnce) {
  const auto fill = [](const std::vector<std::string>& paras) {
    return StringUtils::FormatReplaceString("%s of %s", "%s", paras);
  };
  EXPECT_EQ(fill({"3"}), "3 of %s");
  EXPECT_EQ(fill({"3", "10", "20"}), "3 of 10");
  // A "%s" that comes in with a value is not taken for a marker, or the 10 would land in it.
  EXPECT_EQ(fill({"%s", "10"}), "%s of 10");
}

TEST(TextUtilsTest, ParsesAwardListsSkippingWhatIsNoPairAndRejectingWhatIsNoNumber) {
  // "7" and "1,2,3" don't split into two parts and are passed over, while spaces, empty entries
  // and a plus sign do no harm.
  EXPECT_THAT(StringExtension::GetAwardItems(" 0 , 50 ;;7;1,2,3;100001,+2;"),
              ElementsAre(AwardItem{0, 50}, AwardItem{100001, 2}));
  EXPECT_TRUE(StringExtension::GetAwardItems("").empty());
  // These do have two parts, so a bad number throws instead of being skipped. The last one is a
  // single step above INT_MAX.
  for (const char* text : {"0,5x", "0,", "0,1.5", "0,+-1", "0,2147483648"}) {
    EXPECT_THROW(StringExtension::GetAwardItems(text), std::invalid_argument) << text;
  }
  EXPECT_THROW(QuickUtils::Parse("5"), std::invalid_argument);
}

TEST(RandUtilsTest, AnEmptyRangeGivesItsLowerBoundAndAReversedOneFails) {
  // Both bounds belong to the range, so an upper bound one below the lower describes an empty
  // range; anything lower than that is an error.
  EXPECT_EQ(RandUtils::GetRandomInt(0, -1), 0);
  EXPECT_THROW(RandUtils::GetRandomInt(2, 0), std::invalid_argument);
  EXPECT_THAT(RandUtils::GetRandomIntSafe(2, 0), testing::AnyOf(0, 1, 2));
}

TEST(RandUtilsTest, DrawsInProportionToTheWeights) {
  RandUtils::SetSeed(1);
  const std::vector<int> weights{0, 1, 2, 0, 7};
  std::vector<double> drawn(weights.size());
  // WeightedDraw returns a pointer into the weights, so subtracting their start gives the index
  // drawn.
  for (int i = 0; i < 10'000; ++i)
    ++drawn.at(RandUtils::WeightedDraw(weights, std::identity()) - weights.data());
  // The weights add up to 10, so 7 should win about 7000 of the 10,000 draws. The tolerance
  // exceeds four standard deviations, and a weight of zero must never win.
  const auto about = [](double count) { return testing::DoubleNear(count, 200); };
  EXPECT_THAT(drawn, ElementsAre(0, about(1000), about(2000), 0, about(7000)));
  EXPECT_EQ(RandUtils::WeightedDraw(std::vector{0, 0}, std::identity()), nullptr);
}

}  // namespace
}  // namespace tavinore
