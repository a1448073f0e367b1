#include "app/flow/GameManager.h"

#include "app/GameEvents.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/saved/TempCacheManager.h"
#include "framework/TimerManager.h"

namespace tavinore {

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
}

void GameManager::UseProp(int propid, int /*propcnt*/) {
  EventManager::Instance().DispatchEvent(Events::Use_Prop_Success, propid);
}

void GameManager::AddGold(int /*addGold*/) {}

}  // namespace tavinore
