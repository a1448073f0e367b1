/*
 * Plays the home screen and the dialogs, pages and games reached from it as a player would, by
 * touches on named buttons, and checks the result in three places: which screens are shown, what
 * their texts say, and what the manager singletons hold. Where a touch would be a long way round,
 * the tests set a manager's state directly and then run frames so that the screens can catch up.
 * The fixture's helpers pair each touch with the wait that it needs, so most tests read as a chain
 * of openings and closings in which each step relies on the screen left by the one before.
 */
#include <fstream>
#include <sstream>

#include "app/config/ConfigManager.h"
#include "app/flow/SceneManager.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "home/collect/CollectManager.h"
#include "home/dialogs/UIMoreGame.h"
#include "home/dialogs/UINoWeb.h"
#include "home/gift/DailyGiftManager.h"
#include "home/star/GameStarManager.h"
#include "platform/device/Device.h"
#include "services/ThirdManager.h"
#include "services/level/LevelManager.h"
#include "support/StartedGameTest.h"
#include "tree/event/TreeManager.h"

namespace tavinore {

namespace {

// A count of frames, for Frames(), whereas kDay below is in seconds, for MoveClock() and time
// stamps.
constexpr int kSecond = Driver::kFramesPerSecond;
constexpr int kDay = 24 * 60 * 60;

int Gold() {
  return PlayerInfoManager::Instance().GetGold();
}

GameStarManager& Stars() {
  return GameStarManager::Instance();
}

// The level must have a row in the table, as the result is dereferenced unchecked. Rows count from
// 0 here.
const gameconf::StarConfDefine& StarRow(int level) {
  return *ConfigManager::Instance().GetGameStarConfByLevel(level);
}

class HomeTest : public StartedGameTest {
 protected:
  // Half a second of frames runs after the screen appears, before the caller touches or reads it.
  void Settle(std::string_view screen) {
    game->Until(screen);
    game->Frames(kSecond / 2);
  }
  void Open(std::string_view from, std::string_view button, std::string_view screen) {
    game->Tap(from, button);
    Settle(screen);
  }
  // The button must be one that hides the screen, whatever else it does: the wait is for the
  // screen to go, not for another to come. That is why it also serves for a game's back button and
  // for an ad.
  void Close(std::string_view screen, std::string_view button = "@btn_close") {
    game->Tap(screen, button);
    game->UntilHidden(screen);
    game->Frames(kSecond / 2);
  }
  // Gives an empty string when the file can't be opened, so a search for a missing text also
  // succeeds without a file. Inserting into a temporary stream keeps the stream's own type, which
  // is what lets str() be called on the result.
  std::string FileText(std::string_view name) const {
    return (std::ostringstream() << std::ifstream(data.Path() / name).rdbuf()).str();
  }
};

class DeveloperTest : public HomeTest {
 protected:
  // The fixture is constructed before SetUp runs, so the option is already in place by then.
  DeveloperTest() { options.developer = true; }
};

TEST_F(HomeTest, EveryDialogOpensByTouchAndClosesAgain) {
  for (const char* absent : {"@btn_gm", "@btn_gift", "@btn_collect", "@btn_activity2"})
    EXPECT_FALSE(game->IsVisible("UIHome", absent)) << absent;
  // These two calls bring out the gift and collect buttons, which were hidden a moment ago and are
  // touched below.
  DailyGiftManager::Instance().AddGameCnt();
  CollectManager::Instance().AddCollect(300001, kStartTime);

  const auto atHome = game->Screens();
  const std::array<std::array<const char*, 3>, 7> ways{{
      {"UIHome", "@btn_set", "UIGameSet"},
      {"UIHome", "@btn_more", "UIMoreGame"},
      {"UIHome", "@btn_head", "UIPlayerInfo"},
      {"UIHome", "@btn_lucky", "UILucky"},
      {"UIHome", "@btn_gift", "UIDailyGift"},
      {"UIHome", "@btn_collect", "UICollect"},
      {"UIBottomMenu", "@btn_rank", "Leaderboard"},
  }};
  for (const auto& [from, button, screen] : ways) {
    SCOPED_TRACE(screen);
    Open(from, button, screen);
    Close(screen);
    // Comparing the whole list also catches a screen that a dialog leaves behind, not just the
    // dialog itself.
    EXPECT_EQ(game->Screens(), atHome);
  }
}

TEST_F(HomeTest, PlayLeadsToTheGameAndItsBackButtonHomeAgain) {
  Open("UIHome", "@btn_play", "UIGame");
  EXPECT_FALSE(game->IsShown("UIHome"));
  EXPECT_FALSE(game->IsShown("UIBottomMenu"));
  // Added while home is hidden, so the figure read at the end shows that home takes up the current
  // gold when it returns.
  PlayerInfoManager::Instance().AddGold(70);
  game->Frames(2 * kSecond);
  Close("UIGame", "@btn_back");
  EXPECT_TRUE(game->IsShown("UIBottomMenu"));
  EXPECT_EQ(game->Text("UIHome", "@txt_gold"), "70");
}

TEST_F(HomeTest, NothingShowsUntilTheStartUpHasFinished) {
  SceneManager::Instance().GoGame(GameMode::Decrypt);
  // Home is asked for while the flag is down, so it has to wait for the flag and come up without a
  // second request.
  InitManager::Instance().InitFinish = false;
  SceneManager::Instance().GoHome();
  game->Frames(kSecond);
  EXPECT_FALSE(game->IsVisible("UIHome", "@btn_play"));
  EXPECT_FALSE(game->IsShown("UIBottomMenu"));
  InitManager::Instance().InitFinish = true;
  game->Until("UIBottomMenu");
  EXPECT_TRUE(game->IsVisible("UIHome", "@btn_play"));
}

TEST_F(HomeTest, TabsChangeBehindTheDoorWhichTakesNoSecondChoice) {
  game->Tap("UIBottomMenu", "@btn_task");
  game->Frames(kSecond / 2);
  // Half a second into the change the task page isn't up yet, and this touch must be dropped, not
  // queued. The further second below gives a queued choice time to show itself.
  game->Tap("UIBottomMenu", "@btn_shop");
  EXPECT_FALSE(game->IsShown("UITask"));
  Settle("UITask");
  game->Frames(kSecond);
  EXPECT_FALSE(game->IsShown("UIStore"));

  Open("UIBottomMenu", "@btn_shop", "UIStore");
  EXPECT_FALSE(game->IsShown("UITask"));
  game->Back();
  EXPECT_FALSE(game->IsShown("UIStore"));
  Settle("UIFreeGold");
  Close("UIFreeGold");
  // The tab's picture tells whether the bottom menu followed the Back key, which never touched the
  // tab.
  EXPECT_TRUE(game->Find("UIBottomMenu", "@btn_home").sprite->ends_with("zjm_home_1.png"));
}

TEST_F(HomeTest, TheWheelsGoldButtonLeadsToAStorePageThatTheHomeTabLeaves) {
  const auto atHome = game->Screens();
  Open("UIHome", "@btn_lucky", "UILucky");
  Open("UILucky", "@btn_addGold", "UIStore");
  EXPECT_FALSE(game->IsShown("UILucky"));
  Open("UIBottomMenu", "@btn_home", "UIFreeGold");
  Close("UIFreeGold");
  EXPECT_EQ(game->Screens(), atHome);
}

TEST_F(HomeTest, AwayFromHomeTheStoreIsOnlyItsFreeGoldOfferAndLeadsBack) {
  Open("UIHome", "@btn_play", "UIGame");
  for (const char* screen : {"UIBuyProp", "UIGameResult"}) {
    SCOPED_TRACE(screen);
    game->Show(screen);
    // The screens have time to play out first, so that the list taken below holds nothing that is
    // still to come or go.
    game->Frames(15 * kSecond);
    // The prizes and the rating prompt of the sample result.
    while (game->IsShown("UIAward") || game->IsShown("UICollectAward") || game->IsShown("UIStar")) {
      game->Back();
      game->Frames(5 * kSecond);
    }
    const auto before = game->Screens();
    const int gold = Gold();
    // The same button at home opens the whole store page.
    Open(screen, "@btn_addGold", "UIFreeGold");
    game->Tap("UIFreeGold", "@img_video");
    WatchAd();
    Settle("UIAward");
    Close("UIAward", "@img_get");
    // The counter reaches the saved gold only once the coins have come down.
    game->Frames(2 * kSecond);
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(game->Text(screen, "@txt_gold"), std::to_string(Gold()));
    EXPECT_EQ(game->Screens(), before);
    // A screen that shows no close button is left by its home button.
    Close(screen, game->IsVisible(screen, "@btn_close") ? "@btn_close" : "@btn_home");
  }
}

TEST_F(HomeTest, APageGoesWithHomeWhenTheTreeTipLeadsAway) {
  Open("UIBottomMenu", "@btn_task", "UITask");
  // No button is touched for the tip: opening the week and resetting the tree's data brings it up
  // over the page.
  PlayerInfoManager::Instance().SetOpenWeek(true);
  TreeManager::Instance().ResetData();
  Settle("UITreeTip");
  Open("UITreeTip", "@img_play", "UITree");
  EXPECT_FALSE(game->IsShown("UITask"));
}

// The offer follows a store page that the player leaves for another page of home, not one that goes because
// home itself does.
TEST_F(HomeTest, FreeGoldFollowsTheStoreToAnotherPageButNotAwayFromHome) {
  Open("UIBottomMenu", "@btn_shop", "UIStore");
  // The touch is on the task tab, but the wait is for the offer, which comes up over the task
  // page.
  Open("UIBottomMenu", "@btn_task", "UIFreeGold");
  EXPECT_TRUE(game->IsShown("UITask"));
  EXPECT_FALSE(game->IsShown("UIStore"));
  Close("UIFreeGold");

  Open("UIBottomMenu", "@btn_shop", "UIStore");
  PlayerInfoManager::Instance().SetOpenWeek(true);
  TreeManager::Instance().ResetData();
  Settle("UITreeTip");
  Open("UITreeTip", "@img_play", "UITree");
  game->Frames(2 * kSecond);
  EXPECT_FALSE(game->IsShown("UIStore"));
  EXPECT_FALSE(game->IsShown("UIFreeGold"));
}

TEST_F(HomeTest, FreeGoldDoesNotFollowAPlayerWhoLeavesHomeAtOnce) {
  Open("UIBottomMenu", "@btn_shop", "UIStore");
  game->Tap("UIBottomMenu", "@btn_home");
  game->Until("UIHome");
  // Play is touched without waiting for the offer, which would otherwise follow the store to home.
  // Two seconds in the game must then pass without it.
  game->Frames(60);
  game->Tap("UIHome", "@btn_play");
  game->Until("UIGame");
  game->Frames(2 * kSecond);
  EXPECT_FALSE(game->IsShown("UIFreeGold"));
}

TEST_F(HomeTest, FreeGoldPaysTheTablesAmountOnceAndOnlyForAWholeAd) {
  // The award pairs an id with an amount, so its second number is the gold: "0,40" would give 40.
  const int offer = StringExtension::GetSecondId(ConfigManager::Instance().GetStoreConfById(1)->award);
  const int before = Gold();
  Open("UIHome", "@btn_addGold", "UIStore");
  EXPECT_EQ(game->Text("UIStore", "@txt_freeGold"), std::to_string(offer));
  Open("UIStore", "@img_video", "UIFreeGold");

  Open("UIFreeGold", "@img_video", "Ad");
  // Closed at once, the ad pays nothing, and the offer stays open for the second try.
  Close("Ad");
  EXPECT_EQ(Gold(), before);

  Open("UIFreeGold", "@img_video", "Ad");
  // Five seconds are enough for this ad to count as watched.
  game->Frames(5 * kSecond);
  Close("Ad");
  Settle("UIAward");
  EXPECT_FALSE(game->IsShown("UIFreeGold"));
  // The award is dismissed with Back instead of its button, and must still pay exactly once.
  game->Back();
  game->Frames(3 * kSecond);
  EXPECT_EQ(Gold(), before + offer);
  EXPECT_EQ(game->Text("UIStore", "@txt_gold"), std::to_string(before + offer));
}

TEST_F(HomeTest, EachSwitchIsItsOwnAndLastsOverARestart) {
  // Fetches the managers anew at each call, so it can be used on both sides of a restart.
  const auto values = [] {
    return std::array{AudioManager::Instance().MusicVolume(), AudioManager::Instance().EffectVolume(),
                      ThirdManager::Instance().Shark()};
  };
  Open("UIHome", "@btn_set", "UIGameSet");
  // A drag that starts on the switch, however short, must not count as a touch and flip it.
  game->Drag(game->Find("UIGameSet", "@img_musicBtn").center, {5, 5});
  EXPECT_EQ(values(), (std::array{1, 1, 1}));
  game->Tap("UIGameSet", "@img_musicBtn");
  EXPECT_EQ(values(), (std::array{0, 1, 1}));
  game->Tap("UIGameSet", "@img_effectBtn");
  EXPECT_EQ(values(), (std::array{0, 0, 1}));
  game->Tap("UIGameSet", "@img_sharkBtn");
  // Music goes back on while the other two stay off, so the restart has to restore a mixture, {1,
  // 0, 0}, and not one common value.
  game->Tap("UIGameSet", "@img_musicBtn");

  Restart();
  EXPECT_EQ(values(), (std::array{1, 0, 0}));
  Open("UIHome", "@btn_set", "UIGameSet");
  EXPECT_TRUE(game->Find("UIGameSet", "@img_effect").sprite->ends_with("sz_yy_2.png"));
}

TEST_F(HomeTest, SettingsLeadToLanguagePrivacyAndExit) {
  Open("UIHome", "@btn_set", "UIGameSet");
  Open("UIGameSet", "@img_language", "UILanguage");
  Close("UILanguage");

  game->Tap("UIGameSet", "@img_privacy");
  // Stops here unless there is exactly one, since the next line reads the first.
  ASSERT_EQ(Device::OpenedUrls().size(), 1U);
  EXPECT_TRUE(std::filesystem::exists(Device::OpenedUrls()[0].substr(std::string_view("file://").size())));

  Open("UIGameSet", "@img_exitBtn", "UIExit");
  EXPECT_FALSE(game->IsShown("UIGameSet"));
  Close("UIExit", "@img_no");
  // On the bare home screen Back asks whether to leave, and on that question a second Back means
  // yes.
  game->Back();
  Settle("UIExit");
  game->Back();
  EXPECT_FALSE(game->IsRunning());
}

TEST_F(HomeTest, OfflineOnlyATreeGameIsSentHome) {
  game->SetNetwork(false);
  Open("UIBottomMenu", "@btn_rank", "UINoWeb");
  Close("UINoWeb");

  // Goes into a game first, so that home is hidden and can only be shown if the dialog's button
  // led there. Called without an argument, it leaves the dialog to its own default.
  const auto confirmLeadsHome = [this](auto... inGame) {
    SceneManager::Instance().GoGame(GameMode::Decrypt);
    UIManager::Instance().ShowUI<UINoWeb>(inGame...);
    Settle("UINoWeb");
    Close("UINoWeb", "@img_ok");
    return game->IsShown("UIHome");
  };
  // Only the first case meets both conditions. The second is offline but not marked as a tree
  // game, and the third is marked but online again by the time the button is touched.
  EXPECT_TRUE(confirmLeadsHome(true));
  EXPECT_FALSE(confirmLeadsHome());
  game->SetNetwork(true);
  EXPECT_FALSE(confirmLeadsHome(true));
}

TEST_F(HomeTest, FeedbackIsSentOnlyWithATextAndANetwork) {
  // Returns the last tip on the effect layer, which is the answer to this touch.
  const auto submit = [this] {
    game->Tap("UIFeedBack", "@img_submit");
    game->Frames(10);
    return game->FindAll("UIEffect", "@txt_tip").back().text;
  };
  game->Show("UIFeedBack");
  Settle("UIFeedBack");
  EXPECT_EQ(submit(), Localized(100103));

  game->Tap("UIFeedBack", "@input_content");
  game->Type("More trees");
  game->SetNetwork(false);
  EXPECT_EQ(submit(), Localized(100141));
  EXPECT_EQ(FileText("reports.log").find("More trees"), std::string::npos);

  game->SetNetwork(true);
  // The text isn't typed again: a refused attempt has to leave it in the field.
  EXPECT_EQ(submit(), Localized(100102));
  EXPECT_FALSE(game->IsShown("UIFeedBack"));
  // In the raw string the \n is a backslash and a letter, as the log keeps each line break
  // escaped.
  EXPECT_NE(FileText("reports.log").find(R"(feedback:\n More trees)"), std::string::npos);
}

TEST_F(HomeTest, OtherGamesAreSortedAndTheirLinksEncoded) {
  Open("UIHome", "@btn_more", "UIMoreGame");
  EXPECT_TRUE(game->IsVisible("UIMoreGame", "@txt_empty"));
  // The last number decides the order: 3, 1, 2 gives First, Second, Third. Sorting by the leading
  // number would keep Third on top and put First at index 1, where Second is expected.
  UIManager::Instance().GetUIScript<UIMoreGame>()->SetGames({
      {1, "Third", 113004, "icon_game.png", "org.example.third", 3},
      {2, "First", 113004, "icon_game.png", "org.example.first&x=1 é", 1},
      {3, "Second", 113004, "icon_game.png", "org.example.second", 2},
  });
  game->Frames(2);
  EXPECT_FALSE(game->IsVisible("UIMoreGame", "@txt_empty"));
  EXPECT_EQ(game->FindAll("UIMoreGame", "@txt_name").at(1).text, "Second");
  game->Tap("UIMoreGame", "@img_download");
  // The id's & and = would otherwise split the query. The é becomes two escapes because it is two
  // bytes in UTF-8.
  EXPECT_EQ(Device::OpenedUrls().at(0), "market://details?id=org.example.first%26x%3D1%20%C3%A9");
}

TEST_F(HomeTest, MidnightIsCountedDownAndTakesTheGiftAway) {
  DailyGiftManager::Instance().AddGameCnt();
  // The clock starts at noon, so this makes it 23:00 and leaves just under an hour. The last digit
  // stays open because the frames run so far have used up some seconds.
  game->MoveClock(11 * 60 * 60);
  game->Frames(kSecond);
  EXPECT_TRUE(game->Text("UIHome", "@txt_giftTime").starts_with("00:59:5"));
  game->MoveClock(60 * 60);
  game->Frames(kSecond + 1);
  EXPECT_FALSE(game->IsVisible("UIHome", "@btn_gift"));
}

TEST_F(HomeTest, BankedStarsFlyInAndShowTheCompletedLevelsPrize) {
  const Vec2 onTheBar = game->Find("UIHome", "@img_starAward").center;
  SceneManager::Instance().GoGame(GameMode::Decrypt);
  // Enough to complete levels 0 and 1 with 3 left over for level 2. If the rows asked for 10 and
  // 20, this would bank 33.
  Stars().AddPushStar(StarRow(0).star + StarRow(1).star + 3);
  SceneManager::Instance().GoHome();
  game->WaitUntil([this] { return game->IsVisible("UIHome", "@go_starAward"); });
  game->Frames(kSecond);
  EXPECT_EQ(Stars().GetInfo().saveStar, 0);
  EXPECT_EQ(game->Text("UIHome", "@txt_starProcess"), "3/" + std::to_string(StarRow(2).star));
  const auto prizeOf = [](int level) {
    return std::to_string(StringExtension::GetSecondId(StarRow(level).award));
  };
  // The label shows the prize of the last completed level, 1, until the mask is touched. Then the
  // picture returns to its place on the bar and the label moves on to level 2.
  EXPECT_EQ(game->Text("UIHome", "@txt_starAwardCnt"), prizeOf(1));

  game->Tap("UIHome", "@btn_mask");
  EXPECT_FALSE(game->IsVisible("UIHome", "@go_starAward"));
  EXPECT_EQ(game->Text("UIHome", "@txt_starAwardCnt"), prizeOf(2));
  EXPECT_NEAR(game->Find("UIHome", "@img_starAward").center.y, onTheBar.y, 1);
}

TEST_F(HomeTest, StarsLastOverARestartAndEndWithTheirCycle) {
  // Three and a half days before the start, at midnight. The cycle is counted from there and not
  // from the first launch, so one of 7 days would end 3.5 days after the start.
  constexpr std::int64_t kSunday = kStartTime - 3 * kDay - kDay / 2;
  EXPECT_EQ(Stars().GetInfo().endTime,
            kSunday + std::int64_t{SimulateConfig::Instance().StarEventCycle} * kDay);
  Stars().AddStar(100'000);
  const int level = Stars().GetNowLevel();
  // Levels go on past the last row of the table, so such a level must not be passed to StarRow().
  EXPECT_GT(level, ConfigManager::Instance().GetGameStarConfCount());
  Restart();
  EXPECT_EQ(Stars().GetNowLevel(), level);

  // A whole cycle from the start is surely past its end, as the cycle began before the start.
  game->MoveClock(SimulateConfig::Instance().StarEventCycle * kDay);
  game->Frames(kSecond + 1);
  EXPECT_EQ(Stars().GetNowLevel(), 0);
  EXPECT_EQ(game->Text("UIHome", "@txt_starProcess"), "0/" + std::to_string(StarRow(0).star));
}

TEST_F(DeveloperTest, TheTreeEntryReplacesTheLogoAndNeedsTheNetwork) {
  Open("UIHome", "@btn_gm", "UIGM");
  Open("UIGM", "@btn_openTree", "UITreeTip");
  game->Back();
  // A second touch on the same button closes the panel that the first one opened.
  game->Tap("UIHome", "@btn_gm");
  ASSERT_FALSE(game->IsShown("UIGM"));
  EXPECT_FALSE(game->IsVisible("UIHome", "@img_logo"));
  EXPECT_TRUE(game->IsVisible("UIHome", "@img_activity2Dot"));

  game->SetNetwork(false);
  Open("UIHome", "@btn_activity2", "UINoWeb");
  Close("UINoWeb", "@img_ok");
  game->SetNetwork(true);
  Open("UIHome", "@btn_activity2", "UITree");
  EXPECT_FALSE(game->IsShown("UIHome"));
  // The rules may come up over the tree, and have to go before its back button can be touched.
  if (game->IsShown("UITreeRule")) game->Back();
  Close("UITree", "@btn_back");
  EXPECT_FALSE(game->IsShown("UITreeTip"));
  EXPECT_FALSE(game->IsVisible("UIHome", "@img_activity2Dot"));
  // The visit cleared the dot, and new water brings it back without a frame in between.
  TreeManager::Instance().PushWater(1);
  EXPECT_TRUE(game->IsVisible("UIHome", "@img_activity2Dot"));
}

TEST_F(DeveloperTest, ThePanelAddsAndResets) {
  Open("UIHome", "@btn_gm", "UIGM");
  for (const char* button : {"@btn_addGold", "@btn_addGold", "@btn_addExp", "@btn_addStar"})
    game->Tap("UIGM", button);
  EXPECT_EQ(game->Text("UIHome", "@txt_gold"), "2000");
  EXPECT_NE(game->Text("UIHome", "@txt_level"), "Lv.1");
  EXPECT_EQ(Stars().GetInfo().nowStar, 10);

  game->Tap("UIGM", "@btn_removeAllData");
  // The reset leaves 1000 gold, not zero, while the level and the stars go back to their first
  // values.
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(LevelManager::Instance().GetNowLevel(), 1);
  EXPECT_EQ(Stars().GetInfo().nowStar, 0);
}

}  // namespace

}  // namespace tavinore
