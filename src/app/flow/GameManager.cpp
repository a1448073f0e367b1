/*
 * Passes the results of play on to the managers that count them: tasks, levels, the daily gift,
 * the tree event and the online service. The screens' calls come in as plain numbers, and no
 * totals are kept here. Cleared cells become task progress and, in the tree mode, water; a
 * finished game becomes experience and a score for its ladder or service.
 */
#include "app/flow/GameManager.h"

#include "app/GameEvents.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/TempCacheManager.h"
#include "framework/LogManager.h"
#include "framework/TimerManager.h"
#include "home/gift/DailyGiftManager.h"
#include "home/task/TaskManager.h"
#include "platform/core/Math.h"
#include "services/level/LevelManager.h"
#include "services/online/GameServiceManager.h"
#include "services/online/PointManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeCardManager.h"

namespace tavinore {
namespace {

constexpr int kCellsPerWater = 4;  // Outside a freeze.
constexpr Seconds kGameTimeInterval = 60s;

// Whole-number division drops the remainder. Two lines are 16 cells, which give 4 water outside a
// freeze and 16 in one.
int BaseWater(int cnt, bool freeze) {
  return freeze ? cnt : cnt / kCellsPerWater;
}

}  // namespace

void GameManager::Init() {
  TimerManager::Instance().Add(
      "gameManager_checkGameTime", kGameTimeInterval, [this] { DealGameTime(); }, TimerManager::kRepeat);
}

void GameManager::LoginSuccess() {
  Login();
}

void GameManager::Login() {
  TempCacheManager::Instance().AddOfflineLog();
}

void GameManager::GameEnd(int score, EffectGameType effectGame) {
  PlayerInfoManager::Instance().UpdateGameModeData(score, effectGame);
  DailyGiftManager::Instance().AddGameCnt();
  LevelManager::Instance().AddPushExp(score);
  // The task is not awaited, so the end of a game does not wait for the service's answer.
  ReportScore(score);
}

// A refused score is logged with its user and not sent again from here.
Task<> GameManager::ReportScore(int score) {
  GameServiceManager& service = GameServiceManager::Instance();
  if (co_await service.ReportScore(score)) co_return;
  LogManager::Instance().Error(
      fmt::format("ReportScore Failed userid:{} score:{}", service.LocalUserId(), score));
}

void GameManager::TreeGameEnd(int score) {
  // The ladder goes first: it compares the score with the best before this game.
  TreeGameRankManager::Instance().GameEnd(score);
  TreeManager::Instance().GameEnd(score);
  LevelManager::Instance().AddPushExp(score);
  // Every finished tree game also counts once towards the weekly task.
  WeekChallenge();
}

void GameManager::BlockClear(GameMode gameMode, int cnt, bool freeze) {
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::BlockClear, cnt, 0);
  // This path banks the base water alone; the card bonuses belong to TreeBlockClear.
  if (gameMode == GameMode::Tree) TreeManager::Instance().PushWater(BaseWater(cnt, freeze));
}

void GameManager::TreeBlockClear(int cnt, bool isCombo, bool freeze) {
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::BlockClear, cnt, 0);
  TreeManager::Instance().PushWater(GetTreeClearWater(cnt, isCombo, freeze));
}

// The combo bonus is a flat amount that the percentage does not raise. With 16 cells outside a
// freeze, a combo strength of 3 and a percentage of 50, the result is 4 + 3 + 4 * 50 / 100 = 9.
int GameManager::GetTreeClearWater(int cnt, bool isCombo, bool freeze) {
  TreeCardManager& cards = TreeCardManager::Instance();
  // Held in 64 bits so that the product with the percentage has room before Saturate brings the
  // sum back to an int. Multiplying before dividing matters too: 50 / 100 on its own would be 0.
  const std::int64_t water = BaseWater(cnt, freeze);
  const int comboBonus = isCombo ? cards.GetStrength(CardId::kComboWater) : 0;
  return Saturate(water + comboBonus + water * cards.GetStrength(CardId::kWaterPercent) / 100);
}

void GameManager::UseProp(int propid, int propcnt) {
  EventManager::Instance().DispatchEvent(Events::Use_Prop_Success, propid);
  // The prop's id goes along as the last argument, where the other task hooks pass 0, so that a
  // task can ask for a particular prop.
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::UseProp, propcnt, propid);
  LogEvent(propid);
}

// Only these two props have an analytics event; other ids log nothing.
void GameManager::LogEvent(int propid) {
  if (propid == PropId::BooomPropId) PointManager::Instance().LogEvent(PointEnum::Prop_Bomb_Used);
  if (propid == PropId::RefreshPropId) PointManager::Instance().LogEvent(PointEnum::Prop_Reflash_Used);
}

void GameManager::AddGold(int addGold) {
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::GetGold, addGold, 0);
}

void GameManager::Lucky() {
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::Lucky, 1, 0);
}

void GameManager::DecryptChallenge() {
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::Decrypt, 1, 0);
}

void GameManager::WeekChallenge() {
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::Week, 1, 0);
}

}  // namespace tavinore
