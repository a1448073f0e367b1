/*
 * Ties the buttons of a developer panel to functions through two tables. Each entry pairs a node
 * name with what a click runs, and OnInit walks both tables to attach the clicks. One table holds
 * the single resets, which ResetAll also runs as a group; the other holds the remaining commands.
 */
#include "home/settings/UIGM.h"

#include <array>

#include "app/profile/PlayerInfoManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/gift/DailyGiftManager.h"
#include "home/lucky/LuckyManager.h"
#include "home/star/GameStarManager.h"
#include "home/task/TaskManager.h"
#include "services/level/LevelManager.h"
#include "services/props/PropManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore {

namespace {

constexpr int kGold = 1000;
constexpr int kExp = 10000;
constexpr int kWater = 200;
constexpr int kStars = 10;

// run is a plain function pointer, so the lambdas in the tables cannot capture anything; they
// reach their managers through Instance().
struct Command {
  std::string_view button;
  void (*run)();
};

// An entry added here gets a click and also joins ResetAll, which runs the resets in this order.
constexpr std::array kResets{
    Command{"@btn_removeGiftData", [] { DailyGiftManager::Instance().ResetGiftData(); }},
    Command{"@btn_removeLuckyData", [] { LuckyManager::Instance().ResetLuckyInfo(); }},
    Command{"@btn_removeLevelData", [] { LevelManager::Instance().ResetLevelAward(); }},
    Command{"@btn_removePropData", [] { PropManager::Instance().ResetData(); }},
    Command{"@btn_removeTaskData", [] { TaskManager::Instance().ResetTaskData(); }},
    Command{"@btn_removePlayerData", [] { PlayerInfoManager::Instance().ResetPlayerInfo(); }},
    Command{"@btn_removeGameStarData", [] { GameStarManager::Instance().ResetGameStarData(); }},
};

void AddExp() {
  LevelManager::Instance().AddPushExp(kExp);
  LevelManager::Instance().PopExp();
}

// CheckExpired comes last, so that it judges the data the two resets leave behind. Neither tree
// manager has an entry in kResets; their resets are called here.
void OpenTree() {
  PlayerInfoManager::Instance().SetOpenWeek(true);
  TreeManager::Instance().ResetData();
  TreeGameRankManager::Instance().ResetData();
  TreeManager::Instance().CheckExpired();
}

void ResetAll() {
  for (const Command& reset : kResets) reset.run();
}

constexpr std::array kCommands{
    Command{"@btn_addGold", [] { PlayerInfoManager::Instance().AddGold(kGold); }},
    Command{"@btn_addExp", AddExp},
    Command{"@btn_openTree", OpenTree},
    Command{"@btn_addWater", [] { TreeManager::Instance().PushWater(kWater); }},
    Command{"@btn_addStar", [] { GameStarManager::Instance().AddStar(kStars); }},
    Command{"@btn_removeAllData", ResetAll},
    Command{"@btn_test", [] {}},  // Spare, for whatever is being tried out.
};

}  // namespace

UIGM::UIGM() : UIBase(UILayer::Top, "Assets/AssetPackage/Game/GM/UI/GMView.prefab") {}

void UIGM::OnInit() {
  // Spans give both tables one type whatever their lengths, so one loop can serve them.
  for (const auto& commands : {std::span<const Command>(kCommands), std::span<const Command>(kResets)}) {
    for (const Command& command : commands)
      GuiExtension::AddClickEvent(Root()->Find(command.button), command.run);
  }
}

}  // namespace tavinore
