/*
 * Builds the table that maps a screen's name to a setting and an opener. The settings are
 * coroutines that bring the game to a suitable place, and they build on each other: AtTree goes
 * through AtHomeInEvent, which goes through AtHome. The openers then show the screen, some with
 * sample arguments and some after feeding sample progress into the managers. A setting must have
 * finished before its opener runs, since several openers rely on a board or the home screen being
 * up. Much of this changes the state of the running game, and nothing here puts it back.
 */
#include "playtest/ScreenCatalog.h"

#include "app/config/ConfigManager.h"
#include "app/config/GameConfig.h"
#include "app/decrypt/UIDecrypt.h"
#include "app/flow/SceneManager.h"
#include "app/flow/UIBg.h"
#include "app/language/UILanguage.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/profile/UIPlayerInfo.h"
#include "app/utils/TimeUtils.h"
#include "engine/BlockGameManager.h"
#include "engine/guide/GuideManager.h"
#include "framework/ui/UIManager.h"
#include "home/UIBottomMenu.h"
#include "home/UIHome.h"
#include "home/collect/CollectManager.h"
#include "home/collect/UICollect.h"
#include "home/collect/UICollectAward.h"
#include "home/dialogs/UIExit.h"
#include "home/dialogs/UIFeedBack.h"
#include "home/dialogs/UIMoreGame.h"
#include "home/dialogs/UINoWeb.h"
#include "home/gift/UIDailyGift.h"
#include "home/lucky/UILucky.h"
#include "home/lucky/UILuckyAward.h"
#include "home/lucky/UISurpriseLucky.h"
#include "home/rank/UIGameRank.h"
#include "home/settings/UIGM.h"
#include "home/settings/UIGameSet.h"
#include "home/store/UIFreeGold.h"
#include "home/store/UIStore.h"
#include "home/task/TaskManager.h"
#include "normal/UIGameResult.h"
#include "normal/guide/UIGameGuide.h"
#include "play/board/BoardScreen.h"
#include "play/popups/UIGameDie.h"
#include "play/popups/UIGamePause.h"
#include "play/rating/UIStar.h"
#include "services/ads/VideoManager.h"
#include "services/awards/UIAward.h"
#include "services/awards/UIBoxAward.h"
#include "services/effects/UIEffect.h"
#include "services/online/GameServiceManager.h"
#include "services/props/UIBuyProp.h"
#include "tree/cards/UIGameMagicTime.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameManager.h"
#include "tree/result/UITreeGameResult.h"
#include "tree/ui/UITree.h"
#include "tree/ui/UITreeAward.h"
#include "tree/ui/UITreeExpired.h"
#include "tree/ui/UITreeRank.h"
#include "tree/ui/UITreeRule.h"
#include "tree/ui/UITreeTip.h"

namespace tavinore {
namespace {

// The arguments are samples for the screen's SetParams.
template <class Screen, class... Args>
void Show(Args... args) {
  // Whatever ShowUI returns is dropped, so nobody waits for the screen. ShowRefreshLesson calls
  // ShowUI itself because it has to.
  UIManager::Instance().ShowUI<Screen>(std::move(args)...);
}

ConfigManager& Config() {
  return ConfigManager::Instance();
}

// The settings. Each leaves things as they are when it is on screen already.

Task<> AtHome() {
  UIManager& ui = UIManager::Instance();
  // The tree is left first, and only then is the home screen looked for, so the second test sees
  // the result of the first step.
  if (ui.IsViewShow<UITree>()) co_await SceneManager::Instance().TreeToHome();
  if (!ui.IsViewShow<UIHome>()) co_await SceneManager::Instance().GoHome();
  // The bottom menu is waited for separately, so callers can count on it as well as on the home
  // screen.
  co_await WaitUntil([&ui] { return ui.IsViewShow<UIBottomMenu>(); });
}

// Leaving the game screen is what ends a new player's guide.
Task<> Anywhere() {
  // Outside the guide this does nothing, and the screen opens over whatever is there.
  if (GuideManager::Instance().InGuide()) co_await AtHome();
}

// Asks for a normal game without looking whether a board is up; InEitherGame is the one that
// looks. The tree screen is hidden afterwards, as it may have been up at the start.
Task<> InGame() {
  co_await Anywhere();
  co_await SceneManager::Instance().GoGame(GameMode::Normal);
  UIManager::Instance().HideUI<UITree>();
}

Task<> InEitherGame() {
  co_await Anywhere();
  // Tested after Anywhere, because ending the guide leaves the game and takes its board away. A
  // tree game's board will do too.
  if (!BoardScreen::Shown()) co_await InGame();
}

// Starts a period of the tree event when there is none.
void OpenTreeEvent() {
  // A period that is already open keeps its data.
  if (PlayerInfoManager::Instance().GetOpenWeek()) return;
  PlayerInfoManager::Instance().SetOpenWeek(true);
  TreeManager::Instance().ResetData();
  TreeGameRankManager::Instance().ResetData();
  // The water goes in after both resets, so they cannot wipe it.
  TreeManager::Instance().PushWater(260);
  TreeManager::Instance().UpdatePop();
  UIManager::Instance().HideUI<UITreeTip>();  // The home screen has just asked for it.
}

Task<> AtHomeInEvent() {
  co_await AtHome();
  OpenTreeEvent();
}

Task<> AtTree() {
  // When the tree is up already, neither the home screen nor the event is touched.
  if (UIManager::Instance().IsViewShow<UITree>()) co_return;
  co_await AtHomeInEvent();
  co_await SceneManager::Instance().HomeToTree();
}

Task<> InTreeGame() {
  co_await Anywhere();
  // The event is opened before the tree game is entered. The way there does not pass the home
  // screen unless the guide was on.
  OpenTreeEvent();
  co_await SceneManager::Instance().GoGame(GameMode::Tree);
  UIManager::Instance().HideUI<UITree>();
}

// The screens that need more than sample arguments.

Task<> ShowAd() {
  // Waits for a video to load before showing it. As an opener this is stored in a function
  // returning void, so the Task is dropped and the caller does not learn when the ad is up.
  VideoManager::Instance().ShowVideo(co_await VideoManager::Instance().LoadVideo(), {});
}

void ShowBareWall() {
  // AtHome goes home again when UIHome is not shown, so the next entry that uses it gets the home
  // screen back.
  UIManager::Instance().HideUI<UIHome>();
  Show<UIBg>();
}

void ShowBestChest() {
  Show<UIBoxAward>(
      std::string("bx3_show_1"),
      std::vector<AwardItem>{{PropId::GoldId, 300}, {PropId::RefreshPropId, 2}, {PropId::BooomPropId, 1}});
}

void ShowCardChoice() {
  // Added first, so that the screen opens on a game that already has a card.
  TreeCardManager::Instance().AddCard(1);
  Show<UIGameMagicTime>();
}

void ShowCollection() {
  // The samples are all stamped with the present time and go in before the screen is shown.
  for (const int id : {200001, 200002, 300001, 300002, 300003, 400002}) {
    CollectManager::Instance().AddCollect(id, TimeUtils::GetTimeSeconds());
  }
  Show<UICollect>();
}

void ShowGiftAfterAGame() {
  // A finished game is counted before the screen opens, so the gift page reflects it.
  DailyGiftManager::Instance().AddGameCnt();
  Show<UIDailyGift>();
}

Task<> ShowLeaderboardPage() {
  for (const int score : {12'480, 9'315, 8'420, 7'760, 6'105, 5'230, 4'875, 3'165}) {
    // Each report is awaited before the next, so the scores arrive one by one, from 12,480 down to
    // 3,165.
    co_await GameServiceManager::Instance().ReportScore(score);
  }
  // The page is shown only once CanStayOpen agrees.
  co_await WaitUntil(UIGameRank::CanStayOpen);
  Show<UIGameRank>();
}

Task<> ShowRefreshLesson() {
  // The guide screen is awaited, so that the lesson starts with it already there.
  co_await UIManager::Instance().ShowUI<UIGameGuide>();
  GuideManager::Instance().StartPropGuide();
}

// The first such game sets a record, and a second only equals it.
template <class Screen>
void ShowResultOfGoodGame() {
  // Needs a board on screen, as the pointer is used unchecked. Both entries that use this come
  // through InGame or InTreeGame, which start a game first.
  BoardScreen& board = *BoardScreen::Shown();
  // The steps follow the course of a game: start, score, change of phase, end. The result screen
  // comes last, when the game has its final score.
  board.Logic().GameStart();
  board.Logic().AddScore(6480);
  board.SetPhase(GameState::Wait_Start);
  board.Logic().GameEnd(true);
  Show<Screen>();
}

void ShowTab(HomeType tab) {
  // The tabs are reached by an event and not by ShowUI, so something must be there to hear it.
  // Both entries that use this go through AtHome.
  EventManager::Instance().DispatchEvent(Events::Convert_Home_Page, tab);
}

void ShowTasksInMidweek() {
  TaskManager& tasks = TaskManager::Instance();
  // Progress is entered before the awards of tasks 1 and 2 are taken, and the tab is shown last,
  // when all of it is in place. The third argument names the prop for UseProp and is 0 for the
  // others.
  tasks.AddTaskValue(TaskTypeEnum::BlockClear, 2600, 0);
  tasks.AddTaskValue(TaskTypeEnum::Lucky, 5, 0);
  tasks.AddTaskValue(TaskTypeEnum::UseProp, 1, PropId::BooomPropId);
  tasks.GetTaskAward(1);
  tasks.GetTaskAward(2);
  tasks.AddTaskValue(TaskTypeEnum::Week, 2, 0);
  ShowTab(HomeType::Task);
}

void ShowTrophy() {
  // Static because the screen is given a pointer to it, which must stay valid after this function
  // has returned.
  static const gameconf::GameRankTypeConfDefine level{.collectAward = "200004,1", .descId = 110114};
  Show<UICollectAward>(&level);
}

}  // namespace

// One line a screen, in the order of the alphabet.
ScreenCatalog MakeScreenCatalog() {
  // An entry with only a setting keeps the default opener, which does nothing. Calls to Config sit
  // inside lambdas, so the configuration is read when a screen is opened and not while the table
  // is built. The keys are views of literals, which live as long as the program. A name listed
  // twice would keep just one entry, without any warning.
  return {
      {"Ad", {Anywhere, ShowAd}},
      {"Leaderboard", {Anywhere, [] { GameServiceManager::Instance().ShowRankUI(); }}},
      {"UIAward", {Anywhere, [] { Show<UIAward>(std::vector<AwardItem>{{PropId::GoldId, 200}}, true); }}},
      {"UIBg", {AtHome, ShowBareWall}},
      {"UIBottomMenu", {AtHome}},
      {"UIBoxAward", {Anywhere, ShowBestChest}},
      {"UIBuyProp", {InEitherGame, [] { Show<UIBuyProp>(PropId::RefreshPropId); }}},
      {"UICollect", {AtHome, ShowCollection}},
      {"UICollectAward", {Anywhere, ShowTrophy}},
      {"UIDailyGift", {AtHome, ShowGiftAfterAGame}},
      {"UIDecrypt", {AtHome, Show<UIDecrypt>}},
      {"UIEffect", {Anywhere}},
      {"UIExit", {AtHome, Show<UIExit>}},
      {"UIFeedBack", {Anywhere, [] { Show<UIFeedBack>(3); }}},
      {"UIFreeGold", {Anywhere, Show<UIFreeGold>}},
      {"UIGame", {InGame}},
      {"UIGameDie", {InEitherGame, [] { Show<UIGameDie>(BoardScreen::Shown()->Mode()); }}},
      {"UIGameGuide", {InGame, ShowRefreshLesson}},
      {"UIGameMagicTime", {InTreeGame, ShowCardChoice}},
      {"UIGamePause", {InEitherGame, Show<UIGamePause>}},
      {"UIGameRank", {AtHome, ShowLeaderboardPage}},
      {"UIGameResult", {InGame, ShowResultOfGoodGame<UIGameResult>}},
      {"UIGameSet", {AtHome, Show<UIGameSet>}},
      {"UIGM", {AtHome, Show<UIGM>}},
      {"UIHome", {AtHome}},
      {"UILanguage", {AtHome, Show<UILanguage>}},
      {"UILucky", {AtHome, Show<UILucky>}},
      {"UILuckyAward", {Anywhere, [] { Show<UILuckyAward>(Config().GetAwardConfByType(1)->award); }}},
      {"UIMoreGame", {AtHome, Show<UIMoreGame>}},
      {"UINoWeb", {Anywhere, Show<UINoWeb>}},
      {"UIPlayerInfo", {Anywhere, Show<UIPlayerInfo>}},
      {"UIStar", {Anywhere, Show<UIStar>}},
      {"UIStore", {AtHome, [] { ShowTab(HomeType::Store); }}},
      {"UISurpriseLucky", {InEitherGame, Show<UISurpriseLucky>}},
      {"UITask", {AtHome, ShowTasksInMidweek}},
      {"UITree", {AtTree}},
      {"UITreeAward", {Anywhere, [] { Show<UITreeAward>(5, 2, Config().GetTreeAwardByRank(2)); }}},
      {"UITreeExpired", {InTreeGame, [] { Show<UITreeExpired>(false); }}},
      {"UITreeGame", {InTreeGame}},
      {"UITreeGameResult", {InTreeGame, ShowResultOfGoodGame<UITreeGameResult>}},
      {"UITreeRank", {AtTree, Show<UITreeRank>}},
      {"UITreeRule", {AtTree, Show<UITreeRule>}},
      {"UITreeTip", {AtHomeInEvent, Show<UITreeTip>}},
  };
}

}  // namespace tavinore
