/*
 * Samples whole games or one career by driving the game's own managers. Each sampler builds one
 * Simulation and plays all its games in it, so levels, best scores and saved data carry over from
 * game to game unless a loop resets them on purpose. PlayCareer goes further than the other two:
 * it collects what games pay, then ends each day with the daily awards, the tree, the props and
 * the tasks, in that order.
 */
#include "simulate/Samples.h"

#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/StringUtils.h"
#include "engine/DailyGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRankManager.h"
#include "home/gift/DailyGiftManager.h"
#include "home/lucky/LuckyManager.h"
#include "home/task/TaskManager.h"
#include "platform/prefs/Prefs.h"
#include "services/awards/AwardManager.h"
#include "services/level/LevelManager.h"
#include "services/props/PropManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"

namespace tavinore {
namespace {

constexpr unsigned kSeed = 1;
constexpr int kDaysPerWeek = 7;

void Grant(std::string_view award) {
  AwardManager::Instance().AddAward(StringExtension::GetAwardItems(award), 1);
}

int CountProps() {
  const PropManager& props = PropManager::Instance();
  return props.GetPropCnt(PropId::BooomPropId) + props.GetPropCnt(PropId::RefreshPropId);
}

// What the result screens pay.
void PlayAndCollect(Simulation& simulation, GameMode mode) {
  simulation.Play(mode);
  AwardManager::Instance().AddAward(LevelManager::Instance().PopExp(), 1);
  GameRankManager& ladder = GameRankManager::Instance();
  if (ladder.TakeOwedLevel())
    Grant(GameConfigManager::Instance().GetGameRankLevelScale(ladder.GetInfo().rankLevel).rankAward);
}

void TakeDailyAwards() {
  GameManager::Instance().Lucky();
  Grant(ConfigManager::Instance().GetLuckyConfById(LuckyManager::Instance().Lucky())->award);
  DailyGiftManager& gift = DailyGiftManager::Instance();
  gift.CheckExpired();
  if (gift.CanGetAward()) Grant(gift.ReqGetAward(1));
}

// True when the tree is fully grown.
bool TendTree() {
  TreeManager& tree = TreeManager::Instance();
  // Each round of the loop below pours water once and takes what that yields, until the tree is
  // full or no water is left.
  TreeGameRankManager::Instance().CheckUpdate(false);
  while (!tree.IsMaxTreeLevel() && tree.PopWater()) tree.GetAward();
  return tree.IsMaxTreeLevel();
}

// One prop a day for each open task that asks for one the player holds. Gives their number.
int SpendPropsOnTasks() {
  int spent = 0;
  // Walks a copy, so the loop stays valid even if using a prop changes the manager's list.
  for (const TaskItem& task : std::vector(TaskManager::Instance().GetTaskList())) {
    if (task.taskType != TaskTypeEnum::UseProp || task.taskState != TaskStateEnum::Doing) continue;
    if (PropManager::Instance().UseProp(task.param, 1)) ++spent;
  }
  return spent;
}

// True when every task of the week is complete.
bool ClaimTasks() {
  // The loop below claims task awards until none is left, and only then tries a chest. A claimed
  // chest leads back to the tasks, so it stops once both fail in a row.
  TaskManager& tasks = TaskManager::Instance();
  int chest = 0;
  std::string award;
  while (tasks.GetTaskAward(tasks.GetCanAwardTaskId()) || tasks.GetBoxAward(&chest, award)) continue;
  return tasks.GetInfo().nowEnergy == tasks.GetInfo().maxEnergy;
}

}  // namespace

Games PlayNormalGames(Skill skill, int count, Adapting adapting) {
  Simulation simulation(skill, kSeed);
  simulation.noticeRecords = adapting == Adapting::AsInPlay;
  Games games;
  for (int i = 0; i < count; ++i) {
    // With three games a day, days begin at games 0, 3, 6, and the player is reset at games 0, 21,
    // 42.
    if (i % kGamesPerDay == 0) simulation.NextDay();
    if (i % (kGamesPerDay * kDaysPerWeek) == 0) PlayerInfoManager::Instance().ResetPlayerInfo();
    if (adapting == Adapting::Never) {
      DailyGameManager::Instance().EffectGame();
      PlayerInfoManager::Instance().ClearEffectGameCnt();
    }
    Prefs::DeleteKey(KeyConfig::GameRank_Key);
    GameRankManager::Instance().InitInfo();
    games.push_back(simulation.Play(GameMode::Normal));
  }
  return games;
}

Games PlayTreeGames(Skill skill, int count, const CardPolicy& cardPolicy) {
  Simulation simulation(skill, kSeed);
  // An empty policy leaves the one that the Simulation set for itself, a random card of the hand.
  if (cardPolicy) simulation.cardPolicy = cardPolicy;
  Games games;
  for (int i = 0; i < count; ++i) {
    if (i % (kGamesPerDay * Career::kDays) == 0) TreeManager::Instance().ResetData();
    games.push_back(simulation.Play(GameMode::Tree));
  }
  return games;
}

Career PlayCareer(int treeGamesPerDay, unsigned seed) {
  Simulation simulation(Skill::Casual, seed);
  const PlayerInfoManager& player = PlayerInfoManager::Instance();
  Career career;
  while (!player.GetOpenWeek()) {
    // Asked before the game, so the game that brings level 2 is counted too.
    if (LevelManager::Instance().GetNowLevel() == 1) ++career.gamesToLevelUp;
    PlayAndCollect(simulation, GameMode::Normal);
    ++career.gamesToUnlockTree;
  }

  // The opening balance is subtracted here and the closing one added after the last day. Props
  // spent on tasks are added as well: 2 at first, 4 spent and 3 left make 5 earned.
  career.goldEarned = -player.GetGold();
  career.propsEarned = -CountProps();
  for (int day = 1; day <= Career::kDays; ++day) {
    simulation.NextDay();
    for (int game = 0; game < kGamesPerDay; ++game) {
      PlayAndCollect(simulation, game < treeGamesPerDay ? GameMode::Tree : GameMode::Normal);
    }
    TakeDailyAwards();
    // kNever lies past the last day, so the minimum keeps the first day on which the tree was
    // full.
    if (TendTree()) career.treeFinishedDay = std::min(career.treeFinishedDay, day);
    career.propsEarned += SpendPropsOnTasks();
    // ClaimTasks stands first in the condition so that awards are still claimed after the first
    // week, when the day no longer counts.
    if (ClaimTasks() && day <= kDaysPerWeek) career.tasksFinishedDay = std::min(career.tasksFinishedDay, day);
  }
  career.goldEarned += player.GetGold();
  career.propsEarned += CountProps();
  career.treePlace = TreeGameRankManager::Instance().GetSelfRank();
  career.level = LevelManager::Instance().GetNowLevel();
  return career;
}

}  // namespace tavinore
