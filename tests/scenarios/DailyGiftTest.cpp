/*
 * Follows the daily gift from the finished game that earns it to its payment, through the home
 * button and the gift dialog. Awards read from the dialog are added to the expected total with
 * Expect, and Held is compared with that total, so an award paid twice or not at all shows up. The
 * clock is moved by hand to cross midnight, and each day has its own saved record under a key that
 * ends in the date.
 */
#include <fmt/core.h>

#include "app/GameEvents.h"
#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/utils/TimeUtils.h"
#include "home/gift/DailyGiftManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "platform/ui/Text.h"
#include "support/RewardTest.h"

namespace tavinore {
namespace {

class DailyGiftTest : public RewardTest {
 protected:
  bool IsOffered() { return game->IsVisible("UIHome", "@btn_gift"); }
  void EarnAndOpen() {
    DailyGiftManager::Instance().AddGameCnt();
    OpenFromHome("@btn_gift", "UIDailyGift");
  }
  // Gives the award that is shown, which must be one of the table's.
  std::string OpenBox(std::string_view button) {
    game->Tap("UIDailyGift", button);
    game->Frames(2 * kSecond);
    // The dialog shows the bare amount; the gold id in front gives it the form of the table's
    // award texts, so that the two can be compared.
    std::string award = "0," + game->Text("UIDailyGift", "@txt_award");
    bool inTable = false;
    // Reads the rows from id 1 up to the first one that is missing.
    for (int id = 1; const auto* row = ConfigManager::Instance().GetDailyGiftConfById(id); ++id) {
      inTable = inTable || row->award == award;
    }
    EXPECT_TRUE(inTable) << award;
    return award;
  }
};

TEST_F(DailyGiftTest, AFinishedGameEarnsOneBoxADayTakenSingleOrDoubled) {
  EXPECT_FALSE(IsOffered());
  GameManager::Instance().GameEnd(0, {});
  OpenFromHome("@btn_gift", "UIDailyGift");
  game->Tap("UIDailyGift", "@btn_close");
  EXPECT_EQ(Held(), expected);

  OpenFromHome("@btn_gift", "UIDailyGift");
  Expect(OpenBox("@btn_gift_6"));
  game->Tap("UIDailyGift", "@img_get");
  EXPECT_FALSE(game->IsShown("UIDailyGift"));
  EXPECT_EQ(Held(), expected);
  DailyGiftManager::Instance().AddGameCnt();
  EXPECT_FALSE(IsOffered());
  // Both games of the day were counted, but the second earned no further box. The stored id is not
  // the number in the button's name: button 6 gives 3.
  EXPECT_EQ(game->Pref("DailyGift_Key_2025_6_11"), Prefs::Value(R"({"gameCnt":2,"selectGiftId":3})"));

  game->MoveClock(kDay);
  game->Frames(4 * kSecond);
  EXPECT_FALSE(IsOffered());
  EarnAndOpen();
  Expect(OpenBox("@btn_gift_1"), 2);
  game->Tap("UIDailyGift", "@img_video");
  WatchAd();
  game->UntilHidden("UIDailyGift");
  EXPECT_EQ(Held(), expected);
  Restart();
  EXPECT_EQ(Held(), expected);
}

TEST_F(DailyGiftTest, AGiftLeftUnopenedGoesAtMidnight) {
  DailyGiftManager::Instance().AddGameCnt();
  Restart();
  EXPECT_TRUE(IsOffered());
  game->MoveClock(kDay);
  game->Frames(kSecond + 1);
  EXPECT_FALSE(IsOffered());
}

// A box takes longer to open than the last second of a day, and a dialog may be left open past midnight: the
// day of the tap is the one whose gift is used up, and the next day keeps its own.
TEST_F(DailyGiftTest, ABoxTappedAroundMidnightIsChargedToTheDayOfTheTap) {
  struct Case {
    double fromMidnight;  // When the box is tapped.
    bool opens;
  };
  // Tapped 1 s before midnight, the box opens and its id 2 is saved under the old day. Tapped 0.1
  // s after, it stays shut and the old day keeps 0.
  for (const Case& tap : {Case{-1, true}, Case{0.1, false}}) {
    SCOPED_TRACE(tap.fromMidnight);
    EarnAndOpen();
    // Read before the clock moves, since the key follows the current day.
    const std::string today = "DailyGift_Key_" + TimeUtils::GetNowDayKey();
    // Midnight comes in seconds and the current time in milliseconds. With an hour left, an offset
    // of -1 moves the clock by 3599 s.
    game->MoveClock(static_cast<double>(TimeUtils::GetTorrowTime()) + tap.fromMidnight -
                    static_cast<double>(TimeUtils::GetTimeMilliSeconds()) / 1000);
    game->Tap("UIDailyGift", "@btn_gift_3");  // The second box.
    game->Frames(2 * kSecond);
    const std::string tomorrow = "DailyGift_Key_" + TimeUtils::GetNowDayKey();
    ASSERT_NE(today, tomorrow);
    EXPECT_EQ(game->IsVisible("UIDailyGift", "@txt_award"), tap.opens);
    if (tap.opens) Expect("0," + game->Text("UIDailyGift", "@txt_award"));
    game->Tap("UIDailyGift", "@btn_close");
    game->UntilHidden("UIDailyGift");
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(game->Pref(today),
              Prefs::Value(fmt::format(R"({{"gameCnt":1,"selectGiftId":{}}})", tap.opens ? 2 : 0)));

    game->Frames(4 * kSecond);  // The coins fly past the gift button.
    EXPECT_FALSE(IsOffered());
    EarnAndOpen();
    Expect(OpenBox("@btn_gift_1"));
    game->Tap("UIDailyGift", "@img_get");
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(game->Pref(tomorrow), Prefs::Value(R"({"gameCnt":1,"selectGiftId":1})"));
    game->MoveClock(kDay);
    game->Frames(4 * kSecond);
  }
}

TEST_F(DailyGiftTest, AnOpeningBoxIgnoresTapsAndTheBackKeyWaitsForIt) {
  EarnAndOpen();
  int draws = 0;
  EventManager::Instance().RegisterHandler(Events::Update_DailyGift_Process, &draws, [&draws] { ++draws; });
  for (const char* button : {"@btn_gift_3", "@btn_gift_3", "@btn_gift_4", "@btn_close"}) {
    game->Tap("UIDailyGift", button);
  }
  game->Back();
  game->Back();
  EXPECT_TRUE(game->IsShown("UIDailyGift"));
  // Held from before the dialog closes, so that the amount can still be read once it is hidden.
  const Ref<Text> txtAward = game->Find("UIDailyGift", "root").node->Find<Text>("@txt_award");
  game->UntilHidden("UIDailyGift");
  game->Frames(kSecond);
  // The handler refers to the local counter, so it must be gone before the test returns.
  EventManager::Instance().UnRegisterHandler(&draws);
  EXPECT_EQ(draws, 1);
  Expect("0," + txtAward->GetText());
  EXPECT_EQ(Held(), expected);
}

TEST_F(DailyGiftTest, AFailedAdPaysNothingAndTakingTheGiftDuringAFetchPaysOnce) {
  EarnAndOpen();
  const std::string award = OpenBox("@btn_gift_2");
  LocalAds::SetMode(LocalAds::Mode::Fail);
  game->Tap("UIDailyGift", "@img_video");
  game->Frames(kSecond);
  EXPECT_EQ(Held(), expected);

  // With the loaded ads withdrawn, the next one takes a while to fetch.
  LocalAds::SetMode(LocalAds::Mode::None);
  LocalAds::SetMode(LocalAds::Mode::Fill);
  game->Tap("UIDailyGift", "@img_video");
  ASSERT_FALSE(game->IsShown("Ad"));
  // Taking the gift wins over the pending ad: five seconds later no ad has appeared, and the award
  // is paid once.
  game->Tap("UIDailyGift", "@img_get");
  game->Frames(5 * kSecond);
  EXPECT_FALSE(game->IsShown("Ad"));
  Expect(award);
  EXPECT_EQ(Held(), expected);
}

TEST_F(DailyGiftTest, AnOpenedBoxIsPaidEvenIfTheGameIsClosedOnIt) {
  EarnAndOpen();
  Expect(OpenBox("@btn_gift_5"));
  Restart();
  // The award was never taken in the dialog, so having opened the box must be enough for it to be
  // paid.
  EXPECT_EQ(Held(), expected);
  EXPECT_FALSE(IsOffered());
}

}  // namespace
}  // namespace tavinore
