#include "app/flow/GameManager.h"

#include "app/GameEvents.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/TempCacheManager.h"
#include "framework/TimerManager.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "services/level/LevelManager.h"

namespace tavinore {
namespace {

int BaseWater(int cnt, bool freeze) {
  return freeze ? cnt : cnt / 4;
}

}  // namespace

void GameManager::Init() {
  TimerManager::Instance().Add(
      "gameManager_checkGameTime", 60s, [this] { DealGameTime(); }, TimerManager::kRepeat);
}

void GameManager::LoginSuccess() {
  Login();
}

void GameManager::Login() {
  TempCacheManager::Instance().AddOfflineLog();
}

void GameManager::GameEnd(int score, EffectGameType effectGame) {
  PlayerInfoManager::Instance().UpdateGameModeData(score, effectGame);
  LevelManager::Instance().AddPushExp(score);
}

void GameManager::TreeGameEnd(int score) {
  // The ladder goes first: it compares the score with the best before this game.
  TreeGameRankManager::Instance().GameEnd(score);
  TreeManager::Instance().GameEnd(score);
  LevelManager::Instance().AddPushExp(score);
}

void GameManager::BlockClear(GameMode gameMode, int cnt, bool freeze) {
  if (gameMode == GameMode::Tree) TreeManager::Instance().PushWater(BaseWater(cnt, freeze));
}

void GameManager::TreeBlockClear(int cnt, bool isCombo, bool freeze) {
  TreeManager::Instance().PushWater(GetTreeClearWater(cnt, isCombo, freeze));
}

int GameManager::GetTreeClearWater(int cnt, bool /*isCombo*/, bool freeze) {
  return BaseWater(cnt, freeze);
}

void GameManager::UseProp(int propid, int /*propcnt*/) {
  EventManager::Instance().DispatchEvent(Events::Use_Prop_Success, propid);
}

void GameManager::AddGold(int /*addGold*/) {}

}  // namespace tavinore
