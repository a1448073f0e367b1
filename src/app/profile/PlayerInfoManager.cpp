/*
 * Owns the one PlayerInfo record and passes its changes through methods that alter it, send
 * Update_PlayerInfo and save the whole record. Gold that is still flying as coins is counted apart
 * in _goldToLand: the balance has it at once, and the shown amount catches up through LandGold. A
 * finished game updates the statistics, which in turn may unlock the event.
 */
#include "app/profile/PlayerInfoManager.h"

#include <fmt/core.h>

#include "app/GameEvents.h"
#include "app/config/GameSimulateConfig.h"
#include "app/flow/GameManager.h"
#include "app/language/LanguageManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/RandUtils.h"

namespace tavinore {
namespace {

constexpr int kStarterHeadCount = 4;
constexpr int kResetGold = 1000;
constexpr int kDefaultNameText = 111025;

// Judges a stored profile when it is loaded. The name and the unlock flag have no limits here.
void Check(const PlayerInfo& info) {
  RequireAtLeast(info.gold, 0, "gold");
  RequireInRange(info.head, 1, kHeadCount, "head");
  Require(info.game.gameCnt >= 0 && info.game.maxScore >= 0 && info.game.effectGameCnt >= 0,
          "negative statistics");
}

}  // namespace

std::string HeadSpritePath(int head) {
  return fmt::format("Assets/AssetPackage/Game/PlayerInfo/Image/grxx_tx_{0}.png", head);
}

void PlayerInfoManager::InitPlayerInfo() {
  const auto stored = SavedRecord::Load<PlayerInfo>(KeyConfig::PlayerInfo_Key, Check);
  // A new profile is not saved here, so its random avatar becomes lasting only with the first
  // change that saves.
  _playerInfo = stored ? *stored : PlayerInfo{.head = RandUtils::GetRandomInt(1, kStarterHeadCount)};
  EventManager::Instance().DispatchEvent(Events::Update_PlayerInfo);
}

void PlayerInfoManager::ResetPlayerInfo() {
  // The fields not named fall back to their defaults, so the name, the statistics and the event
  // unlock are cleared as well.
  _playerInfo = {.gold = kResetGold, .head = GetRandomHead()};
  _goldToLand = 0;
  DealPlayerInfoChange();
}

// With 50 gold, an award of 20 shown WhenCoinsLand makes the balance 70 and _goldToLand 20, so
// counters still show 50 until LandGold(20).
void PlayerInfoManager::AddGold(int addGold, GoldShown shown) {
  const int before = _playerInfo.gold;
  _playerInfo.gold = SaturatingAdd(_playerInfo.gold, addGold);
  // Only what the gold rose by, which at the top is less than the award.
  if (shown == GoldShown::WhenCoinsLand)
    _goldToLand = SaturatingAdd(_goldToLand, std::max(0, _playerInfo.gold - before));
  DealPlayerInfoChange();
  // Receives the full award, even where the balance rose by less.
  GameManager::Instance().AddGold(addGold);
}

void PlayerInfoManager::LandGold(int gold) {
  if (_goldToLand == 0) return;
  // Limited so that more landed gold than expected leaves 0 and not a negative rest. Nothing is
  // saved, because the balance already holds this gold.
  _goldToLand -= std::min(_goldToLand, gold);
  EventManager::Instance().DispatchEvent(Events::Update_PlayerInfo);
}

bool PlayerInfoManager::CostGold(int cost) {
  // Tests the full balance, so gold whose coins are still flying can be spent, and a cost equal to
  // the balance leaves 0.
  if (_playerInfo.gold < cost) return false;
  _playerInfo.gold -= cost;
  DealPlayerInfoChange();
  return true;
}

std::string PlayerInfoManager::GetShownName() const {
  return _playerInfo.name.empty() ? Localized(kDefaultNameText) : _playerInfo.name;
}

void PlayerInfoManager::UpdateName(std::string name) {
  if (name.empty()) return;
  _playerInfo.name = std::move(name);
  DealPlayerInfoChange();
}

void PlayerInfoManager::SelectedHead(int head) {
  // Must be 1 to kHeadCount. It is not tested here, but Check refuses a stored record with any
  // other value, and that concerns the whole profile.
  _playerInfo.head = head;
  DealPlayerInfoChange();
}

int PlayerInfoManager::GetRandomHead() {
  return RandUtils::GetRandomInt(1, kHeadCount);
}

void PlayerInfoManager::SetOpenWeek(bool show) {
  _playerInfo.openWeekActivity = show;
  DealPlayerInfoChange();
}

void PlayerInfoManager::UpdateGameModeData(int score, EffectGameType effectGame) {
  GameModeData& game = _playerInfo.game;
  game.gameCnt = SaturatingAdd(game.gameCnt, 1);
  game.maxScore = std::max(game.maxScore, score);
  // A value that is neither of the two leaves the present run as it is.
  if (effectGame == EffectGameType::Effect_Game_False) game.effectGameCnt = 0;
  if (effectGame == EffectGameType::Effect_Game_True)
    game.effectGameCnt = SaturatingAdd(game.effectGameCnt, 1);
  // Needs the counters updated above, and comes before the save so that an unlock is stored with
  // them.
  CheckOpenWeek();
  DealPlayerInfoChange();
}

void PlayerInfoManager::CheckOpenWeek() {
  const GameSimulateConfig& tuning = GameSimulateConfig::Instance();
  // Both limits must be reached, in any order, and reaching one exactly is enough. Once unlocked,
  // the event is not announced again from here.
  if (GetOpenWeek() || GetGameCnt() < tuning.OpenWeekGameCnt || GetMaxScore() < tuning.OpenWeekMaxScore)
    return;
  _playerInfo.openWeekActivity = true;
  EventManager::Instance().DispatchEvent(Events::OpenWeekActivity);
}

void PlayerInfoManager::DealPlayerInfoChange() {
  EventManager::Instance().DispatchEvent(Events::Update_PlayerInfo);
  SavePlayerInfo();
}

void PlayerInfoManager::SavePlayerInfo() const {
  SavedRecord::Save(KeyConfig::PlayerInfo_Key, _playerInfo, "SavePlayerInfo:");
}

}  // namespace tavinore
