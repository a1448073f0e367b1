/*
 * Drives the ad managers through a running game and checks which ad levels they ask for, when they
 * ask again and what the player is then offered. The waterfall fixtures install a fake SDK, name
 * the units it fills, let frames pass and read back the levels asked for in that span. The button
 * tests switch the mode of LocalAds instead and watch the ad screen and the reported outcomes.
 * Frames run the loads and retry timers, while MoveClock makes loaded ads age without running
 * them.
 */
#include "app/GameEvents.h"
#include "app/config/ServiceConfig.h"
#include "framework/events/EventManager.h"
#include "platform/ui/Image.h"
#include "services/ads/BannerManager.h"
#include "services/ads/RewardedAdButton.h"
#include "support/FakeSdks.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
constexpr std::string_view kRewarded = "house/rewarded-";
constexpr std::string_view kInterstitial = "house/interstitial-";
constexpr std::string_view kBanner = "house/banner-";

VideoManager& Videos() {
  return VideoManager::Instance();
}

class AdWaterfallTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ads = &InstallSdk<PickyAds>(&Sdks::ads);
  }

  // The levels that the next seconds ask for.
  std::string AskedIn(int seconds, std::string_view kind) {
    // Taking the record also clears it, so a later call sees only what was asked for since the
    // last one.
    game->Frames(seconds * kSecond);
    return ads->TakeAsked(kind);
  }

  PickyAds* ads = nullptr;
};

TEST_F(AdWaterfallTest, TheRewardedCacheFillsThenAsksOnlyForBetterAds) {
  ads->filling = {"house/rewarded-low"};
  // Three rounds from the top, one for each ad the cache holds. High and middle do not fill, so
  // every round goes down to low.
  EXPECT_EQ(AskedIn(2, kRewarded), "high middle low high middle low high middle low");
  EXPECT_TRUE(Videos().CanVideoPlay(VideoAwardLevel::Low));
  EXPECT_FALSE(Videos().CanVideoPlay(VideoAwardLevel::Middle));

  ads->filling.insert("house/rewarded-middle");
  // Holding low ads, the cache stays quiet until its timer is due, between 16 and 18 seconds on.
  // It then asks only above low, and stops at middle because that fills now.
  EXPECT_EQ(AskedIn(16, kRewarded), "");
  EXPECT_EQ(AskedIn(2, kRewarded), "high middle");
  EXPECT_TRUE(Videos().CanVideoPlay(VideoAwardLevel::Middle));

  ads->filling.insert("house/rewarded-high");
  EXPECT_EQ(AskedIn(22, kRewarded), "");
  EXPECT_EQ(AskedIn(2, kRewarded), "high");
  // No level is better than high, so nothing is left to ask for.
  EXPECT_EQ(AskedIn(30, kRewarded), "");
  EXPECT_TRUE(Videos().CanVideoPlay(VideoAwardLevel::High));
}

TEST_F(AdWaterfallTest, AFullCacheOfPlainInterstitialsTriesTheWholeWaterfallAgain) {
  ads->filling = {"house/interstitial-high"};
  AskedIn(2, kInterstitial);
  EXPECT_TRUE(Videos().CanInsertVideoPlay());
  EXPECT_EQ(AskedIn(13, kInterstitial), "");
  // Plain high ranks below the three video levels. The round passes through those and ends at
  // high, which fills again.
  EXPECT_EQ(AskedIn(2, kInterstitial), "video-high video-middle video-low high");
}

class NewPlayersBannerTest : public AdWaterfallTest {
 protected:
  // Set in the constructor because that runs before SetUp.
  NewPlayersBannerTest() { newPlayer = true; }
};

TEST_F(NewPlayersBannerTest, TheBannerWaitsForTheGuideGivesWayToABetterOneAndStartsOverAfterAFailure) {
  ads->filling = {"house/banner-low"};
  EXPECT_EQ(AskedIn(1, kBanner), "");
  EventManager::Instance().DispatchEvent(Events::Guide_Success);
  EXPECT_EQ(AskedIn(1, kBanner), "high middle low");

  ads->filling.insert("house/banner-high");
  EXPECT_EQ(AskedIn(18, kBanner), "");
  // The showing low banner is kept while a better one is sought. High fills at once, so middle is
  // not asked for.
  EXPECT_EQ(AskedIn(2, kBanner), "high");
  EXPECT_EQ(BannerManager::Instance().GetNowAwardLevel(), VideoAwardLevel::High);
  // Exactly one banner node may remain, so the better banner must not be stacked on the low one.
  EXPECT_EQ(game->FindAll("Overlay", "Banner").size(), 1u);

  game->SetNetwork(false);
  // Offline, the high banner is lost and one whole round from the top fails, low included. Had the
  // search not started over, a high banner would leave nothing to ask for.
  EXPECT_EQ(AskedIn(50, kBanner), "high middle low");
  EXPECT_FALSE(game->IsVisible("Overlay", "Banner"));
  game->SetNetwork(true);
  EXPECT_EQ(AskedIn(10, kBanner), "high");
  EXPECT_TRUE(game->IsVisible("Overlay", "Banner"));
}

TEST_F(AdWaterfallTest, NothingIsAskedOrOfferedOfflineAndAdsAreReplacedAfterAnHour) {
  ads->filling = {"house/rewarded-high", "house/interstitial-video-high"};
  game->SetNetwork(false);
  EXPECT_EQ(AskedIn(1, ""), "");
  game->SetNetwork(true);
  EXPECT_EQ(AskedIn(1, kRewarded), "high high high");

  game->SetNetwork(false);
  // The cache is full here, yet nothing is offered without a network. The ads themselves survive,
  // as the check after the next clock move shows.
  EXPECT_FALSE(Videos().CanVideoPlay(VideoAwardLevel::Low));
  game->SetNetwork(true);
  // The ads are at most a second old, so 3597 more seconds keep them under the hour of 3600. The
  // further 4 bring them to at least 3601.
  game->MoveClock(3597);
  EXPECT_TRUE(Videos().CanVideoPlay(VideoAwardLevel::Low));
  game->MoveClock(4);
  EXPECT_FALSE(Videos().CanVideoPlay(VideoAwardLevel::Low));
  EXPECT_FALSE(Videos().CanInsertVideoPlay());
  EXPECT_EQ(AskedIn(16, kRewarded), "high high high");
  EXPECT_TRUE(Videos().CanVideoPlay(VideoAwardLevel::High));
  EXPECT_TRUE(Videos().CanInsertVideoPlay());
}

// The shipped table has no app-open or native units.
class SpareAdKindsTest : public AdWaterfallTest {
 protected:
  void AddUnits(std::string_view kind) {
    game->Frames(kSecond);
    for (const char* level : {"High", "Middle", "Low"}) {
      const std::string key = "Android_" + std::string(kind) + "_" + level;
      // The table is handed out as const, so the cast is what lets a test add units. High is given
      // a unit but left out of the filling ones, so that a round has a miss before it succeeds.
      const_cast<ServiceConfig&>(ServiceConfig::Get())
          .AdUnits.push_back({key, std::string("spare/") + level});
    }
    ads->filling = {"spare/Middle", "spare/Low"};
  }
};

TEST_F(SpareAdKindsTest, AnAppOpenAdIsLoadedOnDemandLastsFourHoursAndIsReplacedOnceShown) {
  game->Frames(kSecond);
  EXPECT_FALSE(Videos().CanOpenVideoPlay());
  EXPECT_EQ(AskedIn(1, "spare/"), "");

  AddUnits("Open");
  EXPECT_FALSE(Videos().CanOpenVideoPlay());
  EXPECT_EQ(AskedIn(1, "spare/"), "High Middle");
  // Five seconds short of the four hours, which leaves room for the second of frames in which the
  // ad was loaded.
  game->MoveClock(4 * 3600 - 5);
  ASSERT_TRUE(Videos().CanOpenVideoPlay());
  // The lambda captures nothing, so its coroutine can go on after the temporary closure has gone
  // at the end of this statement.
  []() -> Task<> { Videos().ShowOpenVideo(co_await Videos().LoadOpenVideo()); }();
  game->Until("Ad");
  game->Back();
  EXPECT_EQ(AskedIn(1, "spare/"), "High Middle");
  EXPECT_TRUE(Videos().CanOpenVideoPlay());

  // While middle filled, a round ended there anyway. Only with middle missing does it show that
  // low is left out, although low would fill.
  ads->filling.erase("spare/Middle");
  game->MoveClock(4 * 3600);
  EXPECT_FALSE(Videos().CanOpenVideoPlay());
  EXPECT_EQ(AskedIn(1, "spare/"), "High Middle") << "The lowest level is never asked.";
}

TEST_F(SpareAdKindsTest, ANativeAdDrawsItsIconAndLastsAnHour) {
  AddUnits("Raw");
  const Ref<Image> icon = Scene::Overlay()->AddChild<Image>("icon");
  EXPECT_FALSE(Videos().ShowRawVideo(nullptr, icon));
  auto load = Videos().LoadRawVideo();
  game->Frames(kSecond);
  // The result is taken by hand below, outside a coroutine, so the load must have finished first.
  ASSERT_TRUE(load.IsDone());
  const std::shared_ptr<NativeAd> ad = load.await_resume();
  ASSERT_TRUE(Videos().ShowRawVideo(ad, icon));
  EXPECT_EQ(game->Find("Overlay", "icon").sprite, ad->IconSprite());
  EXPECT_TRUE(Videos().CanRawVideoPlay());
  game->MoveClock(3600);
  EXPECT_FALSE(Videos().CanRawVideoPlay());
}

class RewardedAdButtonTest : public GameTest {
 protected:
  using Outcomes = std::vector<AdOutcome>;

  void SetUp() override {
    GameTest::SetUp();
    game->Frames(kSecond);
    image = Scene::Overlay()->AddChild<Image>("button");
    button.Attach(image);
  }

  void Watch() {
    button.Watch([this](AdOutcome outcome) { outcomes.push_back(outcome); });
  }

  // The next ad has to be loaded first.
  static void EmptyTheCache() {
    LocalAds::SetMode(LocalAds::Mode::None);
    LocalAds::SetMode(LocalAds::Mode::Fill);
  }

  Ref<Image> image;
  RewardedAdButton button;
  Outcomes outcomes;
};

TEST_F(RewardedAdButtonTest, OnlyAnAdWatchedToItsEndPaysAndOnlyOnce) {
  Watch();
  // Ten frames before the three seconds are up the count still reads 1, so it is rounded up. Going
  // back now is too early for the reward.
  game->Frames(3 * kSecond - 10);
  EXPECT_EQ(game->Text("Ad", "@txt_count"), "1");
  game->Back();
  EXPECT_EQ(outcomes, Outcomes{AdOutcome::ClosedEarly});

  outcomes.clear();
  EmptyTheCache();
  Watch();
  // The emptied cache keeps the first request waiting for its load, so this second one arrives
  // while the button is busy. It must add no outcome of its own.
  Watch();
  button.UnlessBusy([] { ADD_FAILURE() << "A competing button paid."; })();
  game->Until("Ad");
  game->Frames(3 * kSecond);
  game->Tap("Ad", "@btn_close");
  game->Frames(kSecond);
  EXPECT_EQ(outcomes, Outcomes{AdOutcome::Rewarded});
  EXPECT_FALSE(game->IsShown("Ad"));
  EXPECT_FALSE(button.IsBusy());
}

TEST_F(RewardedAdButtonTest, AnAdThatFailsOrDoesNotFillIsAFailure) {
  for (const auto mode : {LocalAds::Mode::Fail, LocalAds::Mode::None}) {
    outcomes.clear();
    LocalAds::SetMode(mode);
    Watch();
    game->Frames(kSecond);
    EXPECT_EQ(outcomes, Outcomes{AdOutcome::Failed});
    EXPECT_FALSE(button.IsBusy());
  }
}

TEST_F(RewardedAdButtonTest, ItIsDeafUntilItsPreloadFills) {
  LocalAds::SetMode(LocalAds::Mode::None);
  button.CheckVideo();
  game->Frames(3 * kSecond);
  EXPECT_FALSE(image->IsTouchable());

  LocalAds::SetMode(LocalAds::Mode::Fill);
  button.CheckVideo();
  // Even a load that will succeed needs frames to arrive, so the button stays deaf in the frame of
  // the request.
  EXPECT_FALSE(image->IsTouchable());
  game->Frames(kSecond);
  EXPECT_TRUE(image->IsTouchable());
}

TEST_F(RewardedAdButtonTest, AScreenThatHidesShowsNoAdButItsPreloadStillFillsTheCache) {
  LocalAds::SetMode(LocalAds::Mode::None);
  game->Frames(3 * kSecond);  // The cache gives up, and waits for its timer.
  LocalAds::SetMode(LocalAds::Mode::Fill);

  Watch();
  // Hiding the image and calling Cancel are two ways to abandon a request. Neither may report an
  // outcome, not even Failed, so the list is still empty at the end.
  image->SetActive(false);
  game->Frames(kSecond);
  EXPECT_FALSE(button.IsBusy());

  image->SetActive(true);
  button.CheckVideo();
  Watch();
  button.Cancel();
  game->Frames(kSecond);
  EXPECT_FALSE(game->IsShown("Ad"));
  EXPECT_EQ(outcomes, Outcomes{});
  EXPECT_TRUE(Videos().CanVideoPlay(VideoAwardLevel::Low));
}

using InterstitialTest = GameTest;

TEST_F(InterstitialTest, ItHasNoCountdownTakesTheBackKeyAndIsReplaced) {
  game->Frames(kSecond);
  game->Show("UILanguage");
  const auto show = []() -> Task<> { Videos().ShowInsertVideoAd(co_await Videos().LoadInsertVideo()); };
  // One show more than the cache starts with, so the last round can pass only if used ads are
  // replaced.
  for (int i = 0; i <= VideoAdConfig::InitInsertVideoCacheCount; ++i) {
    ASSERT_TRUE(Videos().CanInsertVideoPlay());
    show();
    EXPECT_FALSE(game->IsVisible("Ad", "@txt_count"));
    game->Back();
    game->Frames(kSecond / 2);
    EXPECT_FALSE(game->IsShown("Ad"));
    EXPECT_TRUE(game->IsShown("UILanguage"));
  }
}

}  // namespace
}  // namespace tavinore
