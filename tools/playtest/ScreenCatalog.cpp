#include "playtest/ScreenCatalog.h"

#include "app/config/ConfigManager.h"
#include "app/config/GameConfig.h"
#include "app/decrypt/UIDecrypt.h"
#include "app/flow/SceneManager.h"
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
#include "home/settings/UIGM.h"
#include "home/settings/UIGameSet.h"
#include "home/store/UIFreeGold.h"
#include "home/store/UIStore.h"
#include "home/task/TaskManager.h"
#include "normal/UIGameResult.h"
#include "normal/popups/UIGameDie.h"
#include "normal/popups/UIGameGuide.h"
#include "normal/popups/UIGamePause.h"
#include "normal/rank/UIGameRank.h"
#include "normal/rating/UIStar.h"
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
  UIManager::Instance().ShowUI<Screen>(std::move(args)...);
}

Task<> ShowAd() {
  VideoManager::Instance().ShowVideo(co_await VideoManager::Instance().LoadVideo(), {});
}

// The tree event's screens need a period, which this starts when there is none.
void OpenTreeEvent() {
  if (!PlayerInfoManager::Instance().GetOpenWeek()) {
    PlayerInfoManager::Instance().SetOpenWeek(true);
    TreeManager::Instance().ResetData();
    TreeGameRankManager::Instance().ResetData();
    TreeManager::Instance().PushWater(260);
    TreeManager::Instance().UpdatePop();
    UIManager::Instance().HideUI<UITreeTip>();  // The home screen has just asked for it.
  }
}

template <class Screen>
void ShowInTreeEvent() {
  OpenTreeEvent();
  Show<Screen>();
}

// The first such game sets a record, and a second only equals it.
void FinishGoodGame(GameLogic& game) {
  game.GameStart();
  game.AddScore(6480);
  game.GameEnd(true);
}

Task<> ShowGameResult() {
  co_await SceneManager::Instance().LoadNormalGameInfo();
  FinishGoodGame(BlockGameManager::Instance());
  Show<UIGameResult>();
}

Task<> ShowTreeGameResult() {
  OpenTreeEvent();
  co_await SceneManager::Instance().LoadTreeGameInfo();
  FinishGoodGame(TreeGameManager::Instance());
  Show<UITreeGameResult>();
}

Task<> ShowRefreshLesson() {
  co_await SceneManager::Instance().GoGame(GameMode::Normal);
  co_await UIManager::Instance().ShowUI<UIGameGuide>();
  GuideManager::Instance().StartPropGuide();
}

Task<> ShowLeaderboardPage() {
  for (const int score : {12'480, 9'315, 8'420, 7'760, 6'105, 5'230, 4'875, 3'165}) {
    co_await GameServiceManager::Instance().ReportScore(score);
  }
  Show<UIHome>();
  co_await WaitUntil(UIGameRank::CanStayOpen);
  Show<UIGameRank>();
}

Task<> ShowCardChoice() {
  co_await SceneManager::Instance().LoadTreeGameInfo();
  TreeCardManager::Instance().AddCard(1);
  Show<UIGameMagicTime>();
}

// A tab's page exists only over the home screen and its menu.
Task<> ShowTab(HomeType tab) {
  co_await UIManager::Instance().ShowUI<UIHome>();
  co_await WaitUntil([] { return UIManager::Instance().IsViewShow<UIBottomMenu>(); });
  EventManager::Instance().DispatchEvent(Events::Convert_Home_Page, tab);
}

void ShowTasksInMidweek() {
  TaskManager& tasks = TaskManager::Instance();
  tasks.AddTaskValue(TaskTypeEnum::BlockClear, 2600, 0);
  tasks.AddTaskValue(TaskTypeEnum::Lucky, 5, 0);
  tasks.AddTaskValue(TaskTypeEnum::UseProp, 1, PropId::BooomPropId);
  tasks.GetTaskAward(1);
  tasks.GetTaskAward(2);
  tasks.AddTaskValue(TaskTypeEnum::Week, 2, 0);
  ShowTab(HomeType::Task);
}

}  // namespace

// One line a screen, in the order of the alphabet: catalog["UIName"] = [] { Show<UIName>(sample); };
ScreenCatalog MakeScreenCatalog() {
  ScreenCatalog catalog;
  catalog["Ad"] = [] { ShowAd(); };
  catalog["Leaderboard"] = [] { GameServiceManager::Instance().ShowRankUI(); };
  catalog["UIAward"] = [] { Show<UIAward>(std::vector<AwardItem>{{PropId::GoldId, 200}}, true); };
  catalog["UIBottomMenu"] = [] { Show<UIHome>(); };
  catalog["UIBoxAward"] = [] {
    Show<UIBoxAward>(
        std::string("bx3_show_1"),
        std::vector<AwardItem>{{PropId::GoldId, 300}, {PropId::RefreshPropId, 2}, {PropId::BooomPropId, 1}});
  };
  catalog["UIBuyProp"] = [] { Show<UIBuyProp>(PropId::RefreshPropId); };
  catalog["UIDailyGift"] = [] {
    DailyGiftManager::Instance().AddGameCnt();
    Show<UIDailyGift>();
  };
  catalog["UICollect"] = [] {
    for (const int id : {200001, 200002, 300001, 300002, 300003, 400002}) {
      CollectManager::Instance().AddCollect(id, TimeUtils::GetTimeSeconds());
    }
    Show<UICollect>();
  };
  catalog["UICollectAward"] = [] {
    static const gameconf::GameRankTypeConfDefine level{.collectAward = "200004,1", .descId = 110114};
    Show<UICollectAward>(&level);
  };
  catalog["UIDecrypt"] = [] { Show<UIDecrypt>(); };
  catalog["UIEffect"] = [] { Show<UIEffect>(); };
  catalog["UIGame"] = [] { SceneManager::Instance().GoGame(GameMode::Normal); };
  catalog["UIGameResult"] = [] { ShowGameResult(); };
  catalog["UIGameDie"] = [] { Show<UIGameDie>(GameMode::Normal); };
  catalog["UIGameGuide"] = [] { ShowRefreshLesson(); };
  catalog["UIGameMagicTime"] = [] { ShowCardChoice(); };
  catalog["UIGamePause"] = [] { Show<UIGamePause>(); };
  catalog["UIGameRank"] = [] { ShowLeaderboardPage(); };
  catalog["UILanguage"] = [] { Show<UILanguage>(); };
  catalog["UILucky"] = [] { Show<UILucky>(); };
  catalog["UILuckyAward"] = [] {
    Show<UILuckyAward>(ConfigManager::Instance().GetAwardConfByType(1)->award);
  };
  catalog["UIPlayerInfo"] = [] { Show<UIPlayerInfo>(); };
  catalog["UIStar"] = [] { Show<UIStar>(); };
  catalog["UISurpriseLucky"] = [] { Show<UISurpriseLucky>(); };
  catalog["UIExit"] = [] { Show<UIExit>(); };
  catalog["UIFeedBack"] = [] { Show<UIFeedBack>(3); };
  catalog["UIFreeGold"] = [] { Show<UIFreeGold>(); };
  catalog["UIGameSet"] = [] { Show<UIGameSet>(); };
  catalog["UIGM"] = [] { Show<UIGM>(); };
  catalog["UIHome"] = [] { SceneManager::Instance().GoHome(); };
  catalog["UILanguage"] = [] { Show<UILanguage>(); };
  catalog["UIMoreGame"] = [] { Show<UIMoreGame>(); };
  catalog["UINoWeb"] = [] { Show<UINoWeb>(); };
  catalog["UIPlayerInfo"] = [] { Show<UIPlayerInfo>(); };
  catalog["UIStore"] = [] { ShowTab(HomeType::Store); };
  catalog["UITree"] = [] {
    ShowInTreeEvent<UITree>();
    SceneManager::Instance().HomeToTree();
  };
  catalog["UITask"] = ShowTasksInMidweek;
  catalog["UITree"] = ShowInTreeEvent<UITree>;
  catalog["UITreeAward"] = [] { Show<UITreeAward>(5, 2, ConfigManager::Instance().GetTreeAwardByRank(2)); };
  catalog["UITreeExpired"] = [] { Show<UITreeExpired>(false); };
  catalog["UITreeGame"] = [] {
    OpenTreeEvent();
    SceneManager::Instance().GoGame(GameMode::Tree);
  };
  catalog["UITreeGameResult"] = [] { ShowTreeGameResult(); };
  catalog["UITreeRank"] = ShowInTreeEvent<UITreeRank>;
  catalog["UITreeRule"] = [] { Show<UITreeRule>(); };
  catalog["UITreeTip"] = ShowInTreeEvent<UITreeTip>;
  return catalog;
}

}  // namespace tavinore
