/*
 * Keeps a ladder of generated robots with the player's own row among them, and turns score gains
 * into copies and energy. GameStart resets the run, UpdateScore follows the score and GameEnd
 * settles the result; each ends in DealDataChange, which sorts, announces and saves. Finishing
 * first sets needUpLevel, and the next GameStart then raises the level and makes a new group. The
 * owed level is stored apart from the record until TakeOwedLevel clears it.
 */
#include "engine/ladder/GameRankManager.h"

#include <algorithm>
#include <utility>

#include "app/profile/PlayerInfoManager.h"
#include "app/saved/KeyConfig.h"
#include "app/saved/SavedRecord.h"
#include "app/utils/RandUtils.h"
#include "engine/BlockGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRobotConfigManager.h"
#include "platform/prefs/Prefs.h"

namespace tavinore {
namespace {

constexpr int kEnergyPerMark = 30;
constexpr float kWholeScale = 10000;

void Check(const GameRankInfo& info) {
  RequireAtLeast(info.rankLevel, 1, "rankLevel");
  RequireInRange(info.tmpLastRank, 1, kBottomRank, "tmpLastRank");
  Require(info.nextEnergy >= 0 && info.maxScore >= 0, "a score is negative");
  // Score updates find the player's row by this flag and take the first match.
  Require(std::ranges::count(info.playerList, true, &Player::self) == 1, "the player must be listed once");
  for (const Player& player : info.playerList) {
    RequireInRange(player.head, 1, kHeadCount, "head");
    RequireAtLeast(player.score, 0, "score");
  }
}

}  // namespace

void GameRankManager::InitInfo() {
  MaxRank = false;
  const auto stored = SavedRecord::Load<GameRankInfo>(KeyConfig::GameRank_Key, Check);
  _info = stored.value_or(GameRankInfo{});
  // The stored level is an argument here, so _info must be filled first.
  _owedLevel = SavedRecord::LoadInt(KeyConfig::GameRankOwedLevel_Key, 0, 0, _info.rankLevel);
  if (!stored) CreateRankGroup();
}

void GameRankManager::CreateRankGroup() {
  // The right side is built before the assignment, so the level survives while the list, maxScore
  // and needUpLevel return to their defaults.
  _info = {.rankLevel = _info.rankLevel, .nextEnergy = EnergyCreateNum};
  const GameConfigManager& config = GameConfigManager::Instance();
  const float scale =
      static_cast<float>(config.GetGameRankLevelScale(_info.rankLevel).scoreScale) / kWholeScale;
  for (const gameconf::GameRankConfDefine& row : config.GetGameRankConf()) {
    Player robot{.name = GameRobotConfigManager::Instance().GetRobotConfRandom().Name,
                 .head = PlayerInfoManager::GetRandomHead(),
                 .show = true};
    const auto points = static_cast<float>(RandUtils::GetRandomInt(row.minPoint, row.maxPoint));
    // A scoreScale of 15000 makes the factor 1.5, so 200 points give 300. The product goes through
    // 64 bits because it may exceed an int.
    robot.score = Saturate(static_cast<std::int64_t>(scale * points));
    _info.playerList.push_back(std::move(robot));
  }
  const PlayerInfoManager& player = PlayerInfoManager::Instance();
  _info.playerList.push_back(
      {.name = player.GetName(), .head = player.GetHead(), .self = true, .show = true});
  DealDataChange(RankUpdateType::None);
}

void GameRankManager::GameStart() {
  _info.tmpLastRank = kBottomRank;
  _info.nextEnergy = EnergyCreateNum;
  SetSelfScore(0);
  MaxRank = false;
  if (_info.needUpLevel) {
    _info.rankLevel = SaturatingAdd(_info.rankLevel, 1);
    CreateRankGroup();
  }
  DealDataChange(RankUpdateType::GameStart);
}

void GameRankManager::UpdateScore(int score) {
  // Needs the old score, so it comes before SetSelfScore. Were EnergyCreateNum 100, going from 80
  // to 310 would pass three marks, set nextEnergy to 400 and call CreateEnergy with 90.
  const int marksPassed = score / EnergyCreateNum - GetSelfScore() / EnergyCreateNum;
  SetSelfScore(score);
  // tmpLastRank is the best place reached in this run, and each place gained asks for one copy:
  // going from 5 to 2 makes three calls. Falling back does not raise it, so no place pays twice.
  for (const int rank = GetRankByScore(score); _info.tmpLastRank > rank; --_info.tmpLastRank) {
    BlockGameManager::Instance().CreateCopy();
  }
  if (marksPassed > 0) {
    _info.nextEnergy = SaturatingAdd(score - score % EnergyCreateNum, EnergyCreateNum);
    BlockGameManager::Instance().CreateEnergy(kEnergyPerMark * marksPassed);
  }
  DealDataChange(RankUpdateType::Game);
}

void GameRankManager::GameEnd(int score) {
  const int rank = GetRankByScore(score);
  MaxRank = rank < kBottomRank && score > _info.maxScore;
  if (MaxRank) _info.maxScore = score;
  if (rank == 1) {
    _info.needUpLevel = true;
    // Records the level just won, before the next GameStart raises it.
    SetOwedLevel(_info.rankLevel);
  } else {
    _info.tmpLastRank = kBottomRank;
    _info.nextEnergy = 0;
  }
  DealDataChange(RankUpdateType::GameEnd);
}

bool GameRankManager::TakeOwedLevel() {
  if (_owedLevel == 0) return false;
  SetOwedLevel(0);
  return true;
}

void GameRankManager::SetOwedLevel(int level) {
  _owedLevel = level;
  Prefs::SetInt(KeyConfig::GameRankOwedLevel_Key, level);
  Prefs::Save();
}

void GameRankManager::DealDataChange(RankUpdateType type) {
  // Equal scores may come out in any order; GetRankByScore counts scores and does not read
  // positions.
  std::ranges::sort(_info.playerList, std::greater(), &Player::score);
  EventManager::Instance().DispatchEvent(Events::Update_GameRank_Process, type);
  SavedRecord::Save(KeyConfig::GameRank_Key, _info, "SaveRankData:");
}

int GameRankManager::GetRankByScore(int score) const {
  // The comparison is strict, so a tie shares the better place and the player's own row does not
  // count against an equal score.
  const auto isAhead = [score](const Player& player) { return player.score > score; };
  return static_cast<int>(std::ranges::count_if(_info.playerList, isAhead)) + 1;
}

const Player* GameRankManager::GetSelfPlayer() const {
  const auto self = std::ranges::find(_info.playerList, true, &Player::self);
  return self == _info.playerList.end() ? nullptr : &*self;
}

int GameRankManager::GetSelfScore() const {
  const Player* self = GetSelfPlayer();
  return self ? self->score : 0;
}

void GameRankManager::SetSelfScore(int score) {
  const auto self = std::ranges::find(_info.playerList, true, &Player::self);
  if (self == _info.playerList.end()) return;
  self->score = score;
  // The row outlives many games, and would otherwise keep an avatar that the player has since changed.
  self->head = PlayerInfoManager::Instance().GetHead();
}

}  // namespace tavinore
