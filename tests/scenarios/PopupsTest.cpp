/*
 * Opens the popups directly by name and checks what each tells the rest of the game. The fixture
 * swaps in recording services before the first frame and counts the end, revive and replay events,
 * so a test can tell one event from two. Since popups run on timers, most tests tap, let frames
 * pass, and then read the counters. Waits that look too long are deliberate: they give a leftover
 * countdown time to fire and be counted.
 */
#include "app/GameEvents.h"
#include "app/config/MusicConfig.h"
#include "app/flow/SceneManager.h"
#include "app/saved/KeyConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "platform/sdk/local/LocalReporting.h"
#include "platform/ui/ScrollList.h"
#include "play/board/BoardScreen.h"
#include "play/popups/UIGameDie.h"
#include "play/rating/StarManager.h"
#include "services/ads/VideoManager.h"
#include "services/props/PropManager.h"
#include "support/FakeSdks.h"
#include "support/StartedGameTest.h"
#include "tree/cards/UIGameMagicTime.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"

namespace tavinore {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;

// Keeps a count for each event name and sends nothing on. Looking up a name that was never logged
// gives 0.
struct RecordedAnalytics : LocalAnalytics {
  void LogEvent(std::string_view name) override { ++counts[std::string(name)]; }
  std::map<std::string, int> counts;
};

// The popups, with a count of what they tell the game screen.
class PopupsTest : public StartedGameTest {
 protected:
  // Runs before the game's first frame, so that the game finds these services in place from the
  // start.
  void BeforeFirstFrame() override {
    analytics = &InstallSdk<RecordedAnalytics>(&Sdks::analytics);
    games = &InstallSdk<CrowdedGames>(&Sdks::games);
    EventManager& events = EventManager::Instance();
    events.RegisterHandler(Events::Game_End, this, [this] { ++ends; });
    events.RegisterHandler(Events::Game_Revive, this, [this] { ++revives; });
    events.RegisterHandler(Events::Game_Replay, this, [this] { ++replays; });
  }

  void Open(std::string_view screen, int seconds = 1) {
    game->Show(screen);
    game->Frames(seconds * kSecond);
  }

  // Resets the stored props first, so that the count is exact and not added to what an earlier
  // step left.
  static void SetBombs(int count) {
    PropManager::Instance().ResetData();
    if (count > 0) PropManager::Instance().AddPropCnt(PropId::BooomPropId, count);
  }

  RecordedAnalytics* analytics = nullptr;
  CrowdedGames* games = nullptr;
  int ends = 0;
  int revives = 0;
  int replays = 0;
};

TEST_F(PopupsTest, AnIgnoredReviveCountsDownAndEndsTheGameOnceEachShowing) {
  for (int showing = 1; showing <= 2; ++showing) {
    game->Show("UIGameDie");
    std::string numbers;
    game->WaitUntil([this, &numbers] {
      if (!game->IsShown("UIGameDie")) return true;
      if (!game->IsVisible("UIGameDie", "@txt_num")) return false;
      // Polled every frame, but a number is added only when it differs from the last one, so five
      // seconds of polling come out as "543210".
      if (const std::string now = game->Text("UIGameDie", "@txt_num"); !numbers.ends_with(now))
        numbers += now;
      return false;
    });
    // Runs on after the popup has closed, to catch a second end event from the same showing. The
    // total must be 1 after the first showing and 2 after the second.
    game->Frames(3 * kSecond);
    EXPECT_EQ(numbers, "543210");
    EXPECT_EQ(ends, showing);
  }
}

TEST_F(PopupsTest, ClosingTheReviveDuringItsIntroLeavesNothingRunning) {
  Open("UIGameDie");
  // The back key comes one second in, before the numbers have started. Closing ends the game by
  // itself, and the ten seconds that follow must add neither the ticking sound nor another end.
  game->Back();
  game->Frames(3 * kSecond);
  EXPECT_FALSE(AudioManager::Instance().CheckEffectPlay(MusicConfig::Audio_TimeOut));
  game->Frames(7 * kSecond);
  EXPECT_EQ(ends, 1);
}

TEST_F(PopupsTest, AHeldCardPaysForTheRevive) {
  SetBombs(1);
  Open("UIGameDie", 3);
  EXPECT_EQ(game->Text("UIGameDie", "@txt_booomCnt"), "1");
  EXPECT_FALSE(game->IsVisible("UIGameDie", "@img_ad"));
  game->Tap("UIGameDie", "@img_video");
  // Longer than the whole countdown, so a timer left running after the revive would show up in
  // ends.
  game->Frames(10 * kSecond);
  EXPECT_EQ(PropManager::Instance().GetPropCnt(PropId::BooomPropId), 0);
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(PopupsTest, TheCountdownWaitsForTheAdAndOnlyAWatchedOneRevives) {
  SetBombs(0);
  Open("UIGameDie", 3);
  game->Tap("UIGameDie", "@img_video");
  // Leaving the ad early pays nothing and returns to the popup, where the same button works again.
  // The second ad runs far longer than the countdown, which must not end the game meanwhile.
  WatchAd(1);
  EXPECT_EQ(revives, 0);
  game->Tap("UIGameDie", "@img_video");
  WatchAd(20);
  EXPECT_EQ(revives, 1);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(game->IsShown("UIGameDie"));
}

TEST_F(PopupsTest, TheRefreshLessonTakesItsTwoStepsAndRefusesTheBackKey) {
  Open("UIGameGuide", 3);
  game->Back();
  game->Tap("UIGameGuide", "@img_continue");
  EXPECT_FALSE(game->IsVisible("UIGameGuide", "@go_refresh_1"));
  // The second step is done where the pictured finger points, by touching the screen there and not
  // by tapping a named button.
  const Vec2 fingertip = game->Find("UIGameGuide", "@sp_finger2").center;
  game->Down(fingertip);
  game->Up(fingertip);
  game->Frames(kSecond);
  EXPECT_FALSE(game->IsShown("UIGameGuide"));
}

TEST_F(PopupsTest, ReplayStartsTheNewGameUnderItsAdAndWorksOffline) {
  // The ad between games is not ready at once, and without this wait the replay could go ahead
  // with no ad to watch.
  game->WaitUntil([] { return VideoManager::Instance().CanInsertVideoPlay(); });
  Open("UIGamePause");
  game->Tap("UIGamePause", "@img_replay");
  // The replay has been announced before the ad is watched, so the new game already stands beneath
  // it.
  EXPECT_EQ(replays, 1);
  WatchAd(20);
  EXPECT_EQ(analytics->counts["Ints_Drovi_Repla_Times"], 1);

  game->SetNetwork(false);
  Open("UIGamePause");
  game->Tap("UIGamePause", "@img_replay");
  game->Frames(kSecond);
  EXPECT_EQ(replays, 2);
  EXPECT_FALSE(game->IsShown("Ad"));
  EXPECT_FALSE(game->IsShown("UIGamePause"));
}

TEST_F(PopupsTest, TheReviveBorrowsTheRankBarAndIsCountedInTheGameThatIsShown) {
  for (const auto& [screen, mode] : {std::pair{"UIGame", GameMode::Normal}, {"UITreeGame", GameMode::Tree}}) {
    SetBombs(0);
    Open(screen, 3);
    // The mode is passed in because the popup has to take the rank bar from the right game screen.
    // The bar is looked for on the popup now and back on the game's own screen after the ad.
    UIManager::Instance().ShowUI<UIGameDie>(mode);
    game->Frames(3 * kSecond);
    EXPECT_TRUE(game->IsVisible("UIGameDie", "@go_selfRank"));
    game->Tap("UIGameDie", "@img_video");
    WatchAd(20);
    EXPECT_TRUE(game->IsVisible(screen, "@go_selfRank"));
    EXPECT_EQ(BoardScreen::Shown()->Logic().Data().reviveCnt, 1);
    EXPECT_EQ(BoardScreen::Shown()->Logic().Data().videoCnt, 1);

    // Leaves by way of the pause popup, so that the second mode starts with no game screen still
    // open.
    Open("UIGamePause");
    game->Tap("UIGamePause", "@img_home");
    game->UntilHidden("UIGamePause");
    EXPECT_FALSE(game->IsShown(screen));
  }
}

TEST_F(PopupsTest, PausingTheTreeGameOffersItsOwnLadderAndNoReplayOffline) {
  Open("UITreeGame", 3);
  Open("UIGamePause");
  game->Tap("UIGamePause", "@img_rank");
  game->Until("UITreeRank");
  game->Back();
  // Without a network the tree game refuses a replay and says so, where the normal game goes ahead
  // without its ad.
  game->SetNetwork(false);
  game->Tap("UIGamePause", "@img_replay");
  game->Until("UINoWeb");
  EXPECT_EQ(replays, 0);
}

TEST_F(PopupsTest, FewerThanFiveStarsAskForFeedbackAndFiveAreRemembered) {
  const auto rate = [this](const std::vector<std::string>& taps) {
    Open("UIStar", 2);
    for (const std::string& node : taps) {
      game->Tap("UIStar", node);
      game->Frames(kSecond / 2);
    }
  };
  // The first tap sends nothing, since no star is marked yet, and the popup stays. Then the later
  // mark replaces the earlier: after 5 and 3, the third star is lit and the fourth is not.
  rate({"@img_star", "star5", "star3"});
  EXPECT_TRUE(game->Find("UIStar", "star3").sprite->ends_with("hp_xx3.png"));
  EXPECT_TRUE(game->Find("UIStar", "star4").sprite->ends_with("hp_xx4_2.png"));
  game->Tap("UIStar", "@img_star");
  game->Until("UIFeedBack");
  game->UntilHidden("UIStar");
  EXPECT_EQ(analytics->counts["Rating_Stars_Low"], 1);
  Restart();
  // A low rating is not remembered as given, while the five stars below outlast the restart.
  EXPECT_EQ(StarManager::Instance().Star_Exist, 0);

  rate({"star5", "@img_star"});
  EXPECT_EQ(analytics->counts["Rating_Stars_5"], 1);
  Restart();
  EXPECT_EQ(StarManager::Instance().Star_Exist, 1);
}

TEST_F(PopupsTest, TheLeaderboardPageListsAHundredPlacesInRecycledCells) {
  games->players = 250;
  Open("UIGameRank");
  EXPECT_EQ(game->FindAll("UIGameRank", "@img_rank").size(), 3);
  EXPECT_FALSE(game->IsVisible("UIGameRank", "@go_self")) << "The player has no place.";

  // Asks for a place far past the end of the list. It holds 100 of the 250 players, so it stops
  // with Rival100 in view.
  game->Find("UIGameRank", "@es_rank").node.As<ScrollList>()->JumpTo(249);
  game->Frames(5);
  // Only the first three places carry a medal. Cells reused further down have to hide the one they
  // showed before.
  EXPECT_FALSE(game->IsVisible("UIGameRank", "@img_rank"));
  std::set<std::string> names;
  for (const VisibleNode& name : game->FindAll("UIGameRank", "@txt_name")) names.insert(*name.text);
  EXPECT_TRUE(names.contains("Rival100"));
  EXPECT_FALSE(names.contains("Rival101"));

  // From here loads fail, and the list already shown must stay. Below, loads work again but find
  // no players, which has to bring the empty text instead.
  games->brokenFrom = 0;
  game->Tap("UIGameRank", "@btn_week");
  game->Frames(kSecond);
  EXPECT_TRUE(game->IsVisible("UIGameRank", "@txt_name")) << "A failed load keeps the list.";
  games->brokenFrom = 100;
  games->players = 0;
  game->Tap("UIGameRank", "@btn_day");
  game->Frames(kSecond);
  EXPECT_TRUE(game->IsVisible("UIGameRank", "@txt_empty"));

  game->Back();
  EXPECT_FALSE(game->IsShown("UIGameRank"));
}

TEST_F(PopupsTest, ACardMustBeMarkedAndTheMarkOutlastsANewHand) {
  constexpr std::string_view kDialog = "UIGameMagicTime";
  int chosen = 0;
  EventManager::Instance().RegisterHandler(Events::Choose_Card, this,
                                           [&chosen](int cardId) { chosen = cardId; });
  Open(kDialog, 2);
  // With no card marked, neither the back key nor the choose button may close the dialog.
  game->Back();
  game->Tap(kDialog, "@img_choose");
  ASSERT_TRUE(game->IsShown(kDialog));

  const Vec2 eye = game->Find(kDialog, "@img_eye").center;
  // Holding the eye hides the cards to show the board, and the finger is then lifted elsewhere.
  // The card taps that follow need the cards to be back.
  game->Down(eye);
  EXPECT_FALSE(game->IsVisible(kDialog, "@go_cards"));
  game->Up({0, 0});

  // A reference to the manager's live hand, which changes with the refresh, next to a copy that
  // does not.
  const std::vector<int>& hand = TreeCardManager::Instance().GetInfo().cardList;
  const std::vector<int> firstHand = hand;
  game->Tap(kDialog, "card0");
  game->Tap(kDialog, "card2");
  game->Tap(kDialog, "@img_refresh");
  WatchAd(20);
  EXPECT_NE(hand, firstHand);
  // The mark belongs to the place and not to the card. Card2 was marked last, so whatever the new
  // hand holds at index 2 is what gets chosen.
  const int marked = hand.at(2);
  game->Tap(kDialog, "@img_choose");
  EXPECT_EQ(chosen, marked);
  EXPECT_FALSE(game->IsShown(kDialog));
}

TEST_F(PopupsTest, AShortHandHidesItsSpareCardsAndAnEmptyOneUsesUpTheChoice) {
  // The card rules are read below to find each card's limit, so the tree game's data must be
  // loaded first.
  auto load = SceneManager::Instance().LoadTreeGameInfo();
  game->WaitUntil([&load] { return load.IsDone(); });
  // Takes every card to its limit but one. No choice is made, so that the instant cards keep their stacks.
  const auto leaveOnly = [](int spared) {
    TreeCardInfo info;
    for (int id = 1; id <= CardId::kLastWeightCard; ++id) {
      if (id != spared)
        info.addLimitMap.emplace_back(id,
                                      TreeGameConfigManager::Instance().GetCardRuleByCardId(id)->addLimit);
    }
    info.remainCardCnt = 1;
    // The hand is set up through the save: InitInfo() reads it back, and the popup is hidden and
    // shown again to draw from it.
    Prefs::SetString(KeyConfig::TreeCard_Key, Json::ToJson(info));
    TreeCardManager::Instance().InitInfo();
    UIManager::Instance().HideUI<UIGameMagicTime>();
    UIManager::Instance().ShowUI<UIGameMagicTime>();
  };

  // One card is still below its limit, so a single card button may be visible and the others must
  // be hidden.
  leaveOnly(CardId::kClearScore);
  game->Frames(2 * kSecond);
  EXPECT_EQ(game->FindAll("UIGameMagicTime", "@btn_card").size(), 1);
  const int percent = TreeGameConfigManager::Instance().GetCardRuleByCardId(CardId::kClearScore)->param;
  EXPECT_TRUE(game->Text("UIGameMagicTime", "@txt_desc").find(std::to_string(percent) + "% ") !=
              std::string::npos);

  // Ids start at 1, so sparing 0 spares none and every card is at its limit. The popup closes by
  // itself, and the one remaining choice is used up, or it could be opened again for nothing.
  leaveOnly(0);
  game->Frames(2);
  EXPECT_FALSE(game->IsShown("UIGameMagicTime"));
  EXPECT_FALSE(TreeCardManager::Instance().CanOpenCard());
}

}  // namespace
}  // namespace tavinore
