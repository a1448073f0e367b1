/*
 * Plays awards, prop purchases, coin animations and level experience through the started game and
 * checks the resulting balances. Award texts are id,count pairs separated by semicolons, where id
 * 0 is gold and 100002 the refresh prop. Dialogs are awaited before they are tapped, ads are
 * steered through LocalAds and WatchAd, and Restart shows what was saved. Gold starts at 0 and
 * refresh props at kStarterRefreshes, so the expected amounts are running sums over a whole test.
 */
#include <fmt/format.h>

#include "app/config/ConfigManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/ui/QuickUIManager.h"
#include "framework/ui/UIManager.h"
#include "home/collect/CollectManager.h"
#include "platform/sdk/local/LocalAds.h"
#include "services/ads/VideoManager.h"
#include "services/awards/AwardManager.h"
#include "services/effects/UIEffect.h"
#include "services/level/LevelBar.h"
#include "services/level/LevelManager.h"
#include "services/props/PropManager.h"
#include "services/props/UIBuyProp.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

constexpr int kPopIn = 30;
constexpr int kStarterRefreshes = 3;

int Gold() {
  return PlayerInfoManager::Instance().GetGold();
}

int Refreshes() {
  return PropManager::Instance().GetPropCnt(PropId::RefreshPropId);
}

bool GoldAni() {
  return UIManager::Instance().GetUIScript<UIEffect>()->GoldAni();
}

// Wraps the wait in a task of its own, so that a test can ask with IsDone whether it is over.
Task<> AwaitAwardsClosed() {
  co_await AwardManager::Instance().UntilClosed();
}

class AwardTest : public StartedGameTest {
 protected:
  void AwaitDialog(std::string_view screen) {
    game->Until(screen);
    game->Frames(kPopIn);
  }

  void OfferDoubling() {
    AwardManager::Instance().ShowAward("0,30;100002,1", true, true);
    AwaitDialog("UIAward");
  }

  void OpenShop() {
    UIManager::Instance().ShowUI<UIBuyProp>(PropId::RefreshPropId);
    AwaitDialog("UIBuyProp");
  }
};

TEST_F(AwardTest, APlainAwardIsGrantedAtOnceAndItsCoinsFlyAsItCloses) {
  // The counts 50 and 51 lie on either side of a change of coin icon. Entries with the same id
  // keep an icon each, while their gold adds up to 101.
  AwardManager::Instance().ShowAward("0,50;0,51;100002,1", false, true);
  EXPECT_EQ(Gold(), 101);
  AwaitDialog("UIAward");
  const auto icons = game->FindAll("UIAward", "@img_icon");
  ASSERT_EQ(icons.size(), 3U);
  EXPECT_TRUE(icons[0].sprite.value_or("").ends_with("zp_lq_jb2.png"));
  EXPECT_TRUE(icons[1].sprite.value_or("").ends_with("zp_lq_jb3.png"));
  EXPECT_FALSE(game->IsVisible("UIAward", "@img_video"));
  EXPECT_FALSE(GoldAni());

  game->Tap("UIAward", "@img_get");
  EXPECT_TRUE(GoldAni());
  Restart();
  EXPECT_EQ(Gold(), 101);
  EXPECT_EQ(Refreshes(), kStarterRefreshes + 1);
}

TEST_F(AwardTest, AnEmptyOrMalformedTextShowsAndGrantsNothing) {
  AwardManager::Instance().ShowAward("", false, true);
  // The first pair is well formed, yet it is not granted either: one bad count voids the whole
  // text. The empty text raises no fault, so just one is expected.
  AwardManager::Instance().ShowAward("0,50;100002,x", false, true);
  expectedFaults = 1;
  game->Frames(kPopIn);
  EXPECT_FALSE(game->IsShown("UIAward"));
  EXPECT_EQ(Gold(), 0);
}

TEST_F(AwardTest, OnlyAnAdWatchedToItsEndDoubles) {
  OfferDoubling();
  game->Tap("UIAward", "@img_video");
  // The ad is left too early, so the offer stays open with nothing paid. The full watch below pays
  // 2 x 30 gold and two props; backing out of the next offer adds the single 30, which makes 90.
  WatchAd(1);
  ASSERT_TRUE(game->IsShown("UIAward"));
  EXPECT_EQ(Gold(), 0);

  game->Tap("UIAward", "@img_video");
  WatchAd(4);
  EXPECT_FALSE(game->IsShown("UIAward"));
  EXPECT_EQ(Gold(), 60);
  EXPECT_EQ(Refreshes(), kStarterRefreshes + 2);

  OfferDoubling();
  game->Back();
  EXPECT_EQ(Gold(), 90);
}

TEST_F(AwardTest, NothingElsePaysWhileTheAdIsFetched) {
  OfferDoubling();
  // Switching to None withdraws the loaded ads, so that the tap below has to wait for a fetch.
  LocalAds::SetMode(LocalAds::Mode::None);
  ASSERT_FALSE(VideoManager::Instance().CanVideoPlay(VideoAwardLevel::Low));
  LocalAds::SetMode(LocalAds::Mode::Fill);
  game->Tap("UIAward", "@img_video");
  game->Tap("UIAward", "@img_video");
  game->Tap("UIAward", "@img_claim");
  game->Back();
  ASSERT_FALSE(game->IsShown("Ad"));
  EXPECT_EQ(Gold(), 0);

  WatchAd(4);
  // Leaves time for a second ad to turn up, in case the repeated tap had been queued.
  game->Frames(300);
  EXPECT_FALSE(game->IsShown("Ad"));
  EXPECT_EQ(Gold(), 60);
}

TEST_F(AwardTest, AFailingAdPaysTheSingleAwardButNoProp) {
  LocalAds::SetMode(LocalAds::Mode::Fail);
  OfferDoubling();
  game->Tap("UIAward", "@img_video");
  game->UntilHidden("UIAward");
  EXPECT_EQ(Gold(), 30);

  game->Frames(120);
  OpenShop();
  game->Tap("UIBuyProp", "@img_video");
  game->Frames(120);
  EXPECT_TRUE(game->IsShown("UIBuyProp"));
  // The one extra prop came with the single award above; the purchase by ad gave none.
  EXPECT_EQ(Refreshes(), kStarterRefreshes + 1);
}

TEST_F(AwardTest, AwardsAskedForTogetherFollowOneAnother) {
  AwardManager& awards = AwardManager::Instance();
  awards.ShowAward("0,10", false, true);
  TaskScope caller;
  caller.Start(awards.ShowAward("0,20", true, true));
  // Cancelling the caller must not drop its award: x20 is still shown in its turn.
  caller.Cancel();
  awards.ShowBoxAward(1, {{PropId::GoldId, 40}});
  const Task<> closed = AwaitAwardsClosed();

  for (const char* count : {"x10", "x20"}) {
    AwaitDialog("UIAward");
    EXPECT_EQ(game->Text("UIAward", "@txt_num"), count);
    EXPECT_FALSE(game->IsShown("UIBoxAward"));
    game->Back();
  }
  AwaitDialog("UIBoxAward");
  EXPECT_FALSE(game->IsVisible("UIBoxAward", "@img_claim"));
  game->WaitUntil([this] { return game->IsVisible("UIBoxAward", "@img_claim"); });
  EXPECT_EQ(game->Text("UIBoxAward", "@txt_num"), "x40");
  EXPECT_FALSE(closed.IsDone());
  game->Tap("UIBoxAward", "@img_claim");
  game->Frames(3);
  EXPECT_TRUE(closed.IsDone());
  // Just the 10 and the 20 are paid. ShowBoxAward displays its 40 without granting them.
  EXPECT_EQ(Gold(), 30);
}

TEST_F(AwardTest, ATreeChestGrantsWhatItShowsOnceAndItsTrophyIsNoProp) {
  const int trophy = ConfigManager::Instance().GetCollectListByType(1).at(0)->collectId;
  const std::string award = fmt::format("{},1;0,100;100002,2", trophy);

  AwardManager::Instance().AddTreeEndAward(1, award);
  AwaitDialog("UIBoxAward");
  game->Back();
  EXPECT_EQ(Gold(), 100);
  EXPECT_TRUE(CollectManager::Instance().ExistCollectById(trophy));

  // The same text pays its gold and props again, 100 + 100 and 2 + 2, while the trophy stays out
  // of the prop counts.
  AwardManager::Instance().AddCollectAward(award);
  AwaitDialog("UIBoxAward");
  game->Back();
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(Refreshes(), kStarterRefreshes + 4);
  EXPECT_EQ(PropManager::Instance().GetPropCnt(trophy), 0);

  AwardManager::Instance().AddTreeEndAward(4, "0,5");
  AwaitDialog("UIAward");
  EXPECT_EQ(Gold(), 205);
}

TEST_F(AwardTest, APropIsBoughtForItsPriceOrForAnAd) {
  const int price = ConfigManager::Instance().GetPropConfByPropId(PropId::RefreshPropId)->exchangeCost;
  // One coin short of the price is refused. The coin added later makes the balance exactly the
  // price, which is enough and leaves 0.
  PlayerInfoManager::Instance().AddGold(price - 1);
  OpenShop();
  game->Tap("UIBuyProp", "@img_exchange");
  EXPECT_EQ(game->Text("UIEffect", "@txt_tip"), "Not enough gold");
  EXPECT_EQ(Refreshes(), kStarterRefreshes);

  PlayerInfoManager::Instance().AddGold(1);
  EXPECT_EQ(game->Text("UIBuyProp", "@txt_gold"), std::to_string(price));
  game->Tap("UIBuyProp", "@img_exchange");
  EXPECT_FALSE(game->IsShown("UIBuyProp"));
  EXPECT_EQ(Gold(), 0);

  OpenShop();
  game->Tap("UIBuyProp", "@img_video");
  WatchAd(4);
  EXPECT_FALSE(game->IsShown("UIBuyProp"));
  EXPECT_EQ(Refreshes(), kStarterRefreshes + 2);
}

TEST_F(AwardTest, SpentPropsStaySpentAndADamagedInventoryStartsFresh) {
  EXPECT_FALSE(game->Pref(KeyConfig::PropList_Key));
  EXPECT_FALSE(PropManager::Instance().UseProp(PropId::BooomPropId, 1));
  EXPECT_FALSE(PropManager::Instance().UseProp(PropId::RefreshPropId, kStarterRefreshes + 1));
  EXPECT_TRUE(PropManager::Instance().UseProp(PropId::RefreshPropId, kStarterRefreshes));
  Restart();
  // A used-up prop is saved with a count of 0. With no saved list at all, the next start would
  // hand out the starter props again.
  EXPECT_EQ(game->Pref(KeyConfig::PropList_Key), Prefs::Value(R"([{"propid":100002,"propcnt":0}])"));
  EXPECT_EQ(Refreshes(), 0);

  Prefs::SetString(KeyConfig::PropList_Key, R"([{"propid":100002,"propcnt":-1}])");
  Restart();
  EXPECT_EQ(Refreshes(), kStarterRefreshes);
}

TEST_F(AwardTest, OverlappingGoldAnimationsHoldTouchesUntilTheLastEnds) {
  const auto addGold = [](int gold) {
    PlayerInfoManager::Instance().AddGold(gold);
    QuickUIManager::Instance().ShowGoldAni(PropId::GoldId, gold, 1);
  };
  OpenShop();
  addGold(10);
  // The counter begins at the old amount, although the 10 are already in the balance.
  EXPECT_EQ(game->Text("UIEffect", "@go_gold/@txt_gold"), "0");
  game->Frames(60);
  addGold(5);
  game->Frames(60);
  // About 120 frames have passed since the first animation began and 60 since the second. The
  // second is over within 95 frames of its start, so an equally long first one has ended and the
  // second alone holds the touch back.
  game->Tap("UIBuyProp", "@btn_close");
  EXPECT_TRUE(GoldAni());
  EXPECT_TRUE(game->IsShown("UIBuyProp"));

  game->Frames(25);
  EXPECT_EQ(game->Text("UIEffect", "@go_gold/@txt_gold"), "15");
  game->Frames(10);
  EXPECT_FALSE(GoldAni());
  game->Tap("UIBuyProp", "@btn_close");
  EXPECT_FALSE(game->IsShown("UIBuyProp"));
}

TEST_F(AwardTest, APooledCoinEffectStartsFromItsRestingPlaces) {
  const auto play = [this] {
    QuickUIManager::Instance().ShowGoldAni(PropId::GoldId, 1, 1);
    return game->Find("UIEffect", "golds").node->Child(1);
  };
  const Ref<Node> coin = play();
  const Vec2 rest = coin->LocalPosition();
  game->WaitUntil([] { return !GoldAni(); });
  coin->SetLocalPosition({-200, 400});
  // Unless the pool hands back the same node, the position set above would test nothing.
  ASSERT_EQ(play().Get(), coin.Get());
  EXPECT_EQ(coin->LocalPosition(), rest);
}

TEST_F(AwardTest, BankedExperienceSurvivesARestartAndPaysTheLevelsLeftBehind) {
  const int toLevel3 = ConfigManager::Instance().GetExpByLevel(3);
  const int toLevel4 = ConfigManager::Instance().GetExpByLevel(4);
  LevelManager::Instance().AddPushExp(toLevel3);
  LevelManager::Instance().AddPushExp((toLevel4 - toLevel3) / 2);
  Restart();

  LevelManager& level = LevelManager::Instance();
  LevelBar bar(game->View("Common/UI/LevelBadge.prefab"));
  const Ref<Node> fill = bar.Root()->Find("@img_levelProcess");
  bar.UpdateLevel();
  EXPECT_EQ(fill->Size().x, 0);
  // PopExp returns the awards of the levels passed but does not grant them, so gold stays at 0. A
  // second call finds nothing left.
  EXPECT_EQ(level.PopExp(), (std::vector<AwardItem>{{PropId::GoldId, 100}, {PropId::RefreshPropId, 1}}));
  EXPECT_TRUE(level.PopExp().empty());
  EXPECT_EQ(Gold(), 0);

  bar.LevelProcessUpdate(true, 1s);
  game->Frames(55);
  EXPECT_GT(fill->Size().x, 100);
  EXPECT_EQ(game->Text("View", "@txt_level"), "Lv.1");
  game->Frames(10);
  // The banked experience ends halfway between levels 3 and 4. The bar therefore first fills
  // beyond 100 under Lv.1 and then falls back to 57.5 under Lv.3.
  EXPECT_FLOAT_EQ(fill->Size().x, 57.5F);
  EXPECT_EQ(game->Text("View", "@txt_level"), "Lv.3");

  // Two such amounts add up to more than an int can hold; the level must still stop at its maximum
  // with a full bar.
  for (int i = 0; i < 2; ++i) level.AddPushExp(std::numeric_limits<int>::max());
  level.PopExp();
  EXPECT_TRUE(level.IsMaxLevel());
  EXPECT_EQ(level.GetLevelProcess(), 1);
}

}  // namespace
}  // namespace tavinore
