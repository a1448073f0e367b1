/*
 * Spins the two prize wheels and checks that the prize under the pointer is the one paid, and paid
 * once, even when a restart cuts in. A shared base reads the stopped wheel, and one fixture for
 * each wheel opens its screen and presses its button. The tests keep a running tally: Expect books
 * a prize into expected, and Held() is compared with it afterwards, so a prize has to be booked
 * before the comparison that should see it. Restarts and clock moves in between show what was
 * saved and what a new day resets.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "app/config/ConfigManager.h"
#include "framework/ui/UIManager.h"
#include "home/lucky/LuckyManager.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "home/task/TaskManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "services/ads/VideoManager.h"
#include "services/effects/UIEffect.h"
#include "support/RewardTest.h"

namespace tavinore {
namespace {

using Rows = std::vector<gameconf::LuckyConfDefine>;

class WheelTest : public RewardTest {
 protected:
  // Runs until the wheel has stopped, and reads it as a player would: by what lies under the pointer.
  const gameconf::LuckyConfDefine& UntilStopped(std::string_view screen, const Rows& rows) {
    // The highlight appears once the wheel has stopped, so it serves as the signal that positions
    // can be read.
    game->WaitUntil([&] { return game->IsVisible(screen, "@img_liang"); });
    game->Frames(2);
    const Vec2 pointer = game->Find(screen, "@img_luckyDot").center;
    const std::vector<VisibleNode> icons = game->FindAll(screen, "icon");
    // Screen y grows downwards, so the icon with the smallest y is the one at the top, under the
    // pointer.
    const auto top = std::ranges::min_element(icons, {}, [](const auto& icon) { return icon.center.y; });
    EXPECT_NEAR(top->center.x, pointer.x, 1);
    const Vec2 highlight = game->Find(screen, "@img_liang").center;
    EXPECT_NEAR(highlight.x, pointer.x, 1);
    EXPECT_NEAR(highlight.y, top->center.y, 60);

    // The icon's position in the list doubles as the index into rows, so the segments must be
    // listed in the order of the config. If the third icon is on top, rows.at(2) must name its
    // picture, and a third number reading 50 needs an award that ends in ",50".
    const auto index = static_cast<std::size_t>(top - icons.begin());
    const gameconf::LuckyConfDefine& row = rows.at(index);
    EXPECT_TRUE(top->sprite->ends_with("/" + row.icon + ".png"));
    EXPECT_TRUE(row.award.ends_with("," + *game->FindAll(screen, "num").at(index).text));
    // Each number has turned with its segment and yet reads level.
    for (const VisibleNode& number : game->FindAll(screen, "num")) {
      EXPECT_NEAR(std::remainder(number.node->WorldRotation(), 360.f), 0, 0.01);
    }
    // This refers into the caller's rows, so callers copy or use the award within the same
    // statement.
    return row;
  }
};

class LuckyWheelTest : public WheelTest {
 protected:
  static int SpinsMade() { return LuckyManager::Instance().GetLuckyInfo().luckyCnt; }
  void Open() { OpenFromHome("@btn_lucky", "UILucky"); }
  void Press() { game->Tap("UILucky", "@img_video"); }
  // Returns the award read off the wheel, not the one in the popup, so that a test compares what
  // was paid with what the player saw. The extra half second lets the popup settle before it is
  // tapped.
  std::string UntilOffered() {
    std::string award = UntilStopped("UILucky", ConfigManager::Instance().GetLuckyList()).award;
    game->Until("UIAward");
    game->Frames(kSecond / 2);
    return award;
  }
  int LitDots() {
    return static_cast<int>(std::ranges::count_if(game->FindAll("UILucky", "dot"), [](const auto& dot) {
      return dot.sprite->ends_with("zp_jdt_3.png");
    }));
  }
};

// Plays a whole day: the first spin is free, the others cost an ad, and every third prize (spins 3
// and 6) is doubled by a further ad. After the last spin comes the extra award, and the next day
// starts from nothing.
TEST_F(LuckyWheelTest, SixSpinsPayWhatThePointerShowsThenTheExtraAwardAndTomorrowStartsAgain) {
  Open();
  EXPECT_EQ(game->Find("UILucky", "@tran_process").node->Parent()->Find("@img_process")->Size().x, 0);
  std::set<std::string> won;
  for (int spin = 1; spin <= LuckyManager::kSpinsPerDay; ++spin) {
    SCOPED_TRACE(spin);
    EXPECT_EQ(game->Text("UILucky", "@txt_video"), spin == 1 ? "Free" : "Spin");
    EXPECT_EQ(game->IsVisible("UILucky", "@img_ad"), spin > 1);
    Press();
    if (spin > 1) WatchAd();
    const std::string award = UntilOffered();
    won.insert(award);
    // The prize is on offer but not yet claimed, so the holdings must not have moved. They may
    // change only after the tap below.
    EXPECT_EQ(Held(), expected);
    const bool doubled = spin % 3 == 0;
    game->Tap("UIAward", doubled ? "@img_video" : "@img_claim");
    if (doubled) WatchAd();
    game->UntilHidden("UIAward");
    Expect(award, doubled ? 2 : 1);
    EXPECT_EQ(Held(), expected);
    EXPECT_EQ(LitDots(), spin);
    // The counter takes the prize in as its coins land.
    game->WaitUntil([] { return !UIManager::Instance().GetUIScript<UIEffect>()->GoldAni(); });
    EXPECT_EQ(game->Text("UILucky", "@txt_gold"), std::to_string(expected[PropId::GoldId]));
    if (spin < LuckyManager::kSpinsPerDay) game->Frames(4 * kSecond);
  }
  // Six spins must bring at least three different awards, which a wheel that stops on one or two
  // segments would fail.
  EXPECT_GT(won.size(), 2);
  for (const TaskItem& task : TaskManager::Instance().GetTaskList()) {
    if (task.taskType != TaskTypeEnum::Lucky) continue;
    // Progress stops at the target: after six spins a task that asks for 3 stands at 3, and one
    // that asks for 10 stands at 6.
    EXPECT_EQ(task.value, std::min(task.targetValue, LuckyManager::kSpinsPerDay));
  }

  game->Until("UILuckyAward");
  game->Frames(2 * kSecond);
  EXPECT_FALSE(game->IsShown("UILucky"));
  game->Tap("UILuckyAward", "@img_ok");
  game->UntilHidden("UILuckyAward");
  Expect(ConfigManager::Instance().GetAwardConfByType(1)->award);
  EXPECT_EQ(Held(), expected);

  // On the same day the spent spins survive a restart, so a press brings neither an ad nor a
  // prize.
  Restart();
  Open();
  Press();
  game->Frames(2 * kSecond);
  EXPECT_FALSE(game->IsShown("Ad"));
  EXPECT_EQ(LitDots(), LuckyManager::kSpinsPerDay);
  EXPECT_EQ(Held(), expected);

  // The screen stays open over midnight and has to notice the new day by itself, within about a
  // second.
  game->MoveClock(kDay);
  game->Frames(kSecond + 1);
  EXPECT_EQ(LitDots(), 0);
  EXPECT_EQ(game->Text("UILucky", "@txt_video"), "Free");
  // Each day has a record under its own key. Yesterday's keeps its six spins and its paid extra
  // award, and today's begins with one free spin.
  EXPECT_EQ(game->Pref("Lucky_Key_2025_6_11"), Prefs::Value(R"({"freeCnt":0,"luckyCnt":6,"award":true})"));
  EXPECT_EQ(game->Pref("Lucky_Key_2025_6_12"), Prefs::Value(R"({"freeCnt":1,"luckyCnt":0,"award":false})"));
}

TEST_F(LuckyWheelTest, ATurningWheelCannotBeLeftOrSpunAgain) {
  Open();
  Press();
  game->Back();
  for (const char* button : {"@img_video", "@btn_close", "@btn_addGold"}) game->Tap("UILucky", button);
  game->Frames(kSecond);
  EXPECT_FALSE(game->IsShown("Ad"));
  EXPECT_TRUE(game->IsShown("UILucky"));
  // The spin is counted while the wheel still turns, so the taps above would show up here as a
  // second one.
  EXPECT_EQ(SpinsMade(), 1);

  UntilOffered();
  game->Back();
  game->Frames(4 * kSecond);
  game->Tap("UILucky", "@btn_addGold");
  game->Until("UIStore");
  EXPECT_FALSE(game->IsShown("UILucky"));
}

TEST_F(LuckyWheelTest, OnlyAnAdWatchedToItsEndSpins) {
  // Uses up the free spin directly, so that the presses below have to ask for an ad. One ad is
  // left early and one fails, and the count stays at this single spin.
  LuckyManager::Instance().Lucky();
  Open();
  Press();
  game->Until("Ad");
  game->Back();
  game->Frames(kSecond);
  LocalAds::SetMode(LocalAds::Mode::Fail);
  Press();
  game->Frames(2 * kSecond);
  EXPECT_EQ(SpinsMade(), 1);
}

// Cuts the game off at four points: wheel stopped, award offered, award claimed, and doubling ad
// failed. Restarting a day later brings back the free spin, so each round can begin without an ad.
TEST_F(LuckyWheelTest, ClosingTheGameNeitherLosesAnAwardNorPaysItTwice) {
  Open();
  Press();
  Expect(UntilStopped("UILucky", ConfigManager::Instance().GetLuckyList()).award);
  Restart(kDay);
  EXPECT_EQ(Held(), expected);

  Open();
  Press();
  Expect(UntilOffered());
  Restart(kDay);
  EXPECT_EQ(Held(), expected);

  // In the very frame of the claim.
  Open();
  Press();
  Expect(UntilOffered());
  game->Tap("UIAward", "@img_claim");
  Restart(kDay);
  EXPECT_EQ(Held(), expected);

  // A failed ad pays later in its frame than a tap does.
  Open();
  Press();
  Expect(UntilOffered());
  LocalAds::SetMode(LocalAds::Mode::Fail);
  game->Tap("UIAward", "@img_video");
  game->UntilHidden("UIAward");
  Restart();
  EXPECT_EQ(Held(), expected);
}

TEST_F(LuckyWheelTest, AnExtraAwardThatIsStillDueIsHandedOverOnOpening) {
  for (int spin = 0; spin < LuckyManager::kSpinsPerDay; ++spin) LuckyManager::Instance().Lucky();
  EXPECT_EQ(LuckyManager::Instance().Lucky(), 0);
  Restart();
  // The spins were made without the screen, so the baseline is taken after the restart. What is
  // added from here on can only come from opening the wheel.
  expected = Held();
  Open();
  game->Until("UILuckyAward");
  Expect(ConfigManager::Instance().GetAwardConfByType(1)->award);
  EXPECT_EQ(Held(), expected);
}

class SurpriseWheelTest : public WheelTest {
 protected:
  static SurpriseLuckyManager& Surprise() { return SurpriseLuckyManager::Instance(); }
  // 0 when a long game never brings the wheel.
  static int StepsToTrigger() {
    Surprise().GameStart();
    for (int steps = 1; steps < 100; ++steps) {
      Surprise().AddStep();
      if (Surprise().CanTrigger()) return steps;
    }
    return 0;
  }
  void Spin() {
    game->Show("UISurpriseLucky");
    game->Frames(2 * kSecond);
    game->Tap("UISurpriseLucky", "@img_video");
    WatchAd();
    // The back key is pressed while the wheel turns and must not close it, or the wait for the
    // highlight would never end.
    game->Back();
    Expect(UntilStopped("UISurpriseLucky", ConfigManager::Instance().GetSurpriseLuckyList()).award);
  }
};

TEST_F(SurpriseWheelTest, ItComesOnceADayAfterTenToTwentyMovesWhileAnAdIsReady) {
  std::set<int> steps;
  // Both ends of the range must turn up exactly. If the eleven counts from 10 to 20 were equally
  // likely, 200 games would miss a given one about five times in a billion.
  for (int i = 0; i < 200; ++i) steps.insert(StepsToTrigger());
  EXPECT_EQ(*steps.begin(), 10);
  EXPECT_EQ(*steps.rbegin(), 20);

  game->SetNetwork(false);
  EXPECT_EQ(StepsToTrigger(), 0);
  game->SetNetwork(true);

  Surprise().Trigger();
  // The offer still stands when the clock has moved by 120 and is gone at 121.
  game->MoveClock(120);
  EXPECT_TRUE(Surprise().ExistLuckyTime());
  game->MoveClock(1);
  EXPECT_FALSE(Surprise().ExistLuckyTime());
  Restart();
  EXPECT_EQ(StepsToTrigger(), 0);
  game->MoveClock(kDay);
  VideoManager::Instance().PreLoadVideo();  // Yesterday's ads have expired.
  game->Frames(kSecond);
  EXPECT_GT(StepsToTrigger(), 0);
}

TEST_F(SurpriseWheelTest, ASpinClosesTheWindowAndPaysWhatThePointerShowsOnce) {
  Surprise().Trigger();
  game->Show("UISurpriseLucky");
  // Backing out before a spin closes the screen but leaves the offer open. The spin is what ends
  // it.
  game->Back();
  EXPECT_FALSE(game->IsShown("UISurpriseLucky"));
  EXPECT_TRUE(Surprise().ExistLuckyTime());

  Spin();
  EXPECT_FALSE(Surprise().ExistLuckyTime());
  game->Until("UIAward");
  EXPECT_FALSE(game->IsShown("UISurpriseLucky"));
  EXPECT_FALSE(game->IsVisible("UIAward", "@img_video"));
  // Unlike the daily wheel, this one has paid by the time its award is shown, with no claim needed
  // and no doubling offered.
  EXPECT_EQ(Held(), expected);
  Restart();
  EXPECT_EQ(Held(), expected);

  // Closed before the award was shown.
  Spin();
  Restart();
  EXPECT_EQ(Held(), expected);
}

}  // namespace
}  // namespace tavinore
