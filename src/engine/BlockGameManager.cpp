/*
 * Adapts GameLogic to the normal mode and passes its start, score, clears and end on to the
 * ladder, the game manager and the analytics. Two flags that the start may set, effectGame and
 * dayEffectGame, later decide the easing and the verdict sent with a normal end. While the guide
 * runs, its script supplies the block groups.
 */
#include "engine/BlockGameManager.h"

#include "app/flow/GameManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "engine/DailyGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/guide/GuideManager.h"
#include "engine/ladder/GameRankManager.h"
#include "framework/LogManager.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

constexpr int kMostPropEnergy = 120;

}  // namespace

BlockGameManager::BlockGameManager()
    : GameLogic(GameConfigManager::Instance(), BlockCacheManager::Instance()) {}

std::vector<BlockGroupCacheItem> BlockGameManager::CreateBlockGroupList(bool refresh) {
  if (!IsScripted()) return GameLogic::CreateBlockGroupList(refresh);
  // The guide places one fixed group in its own slot, and refresh has no effect.
  const BlockGroupItem group = GuideManager::GroupOf(GuideManager::Instance().GetNowConf());
  return {{group.id, group.color, GuideManager::kSlot}};
}

void BlockGameManager::CreateEnergy(int energy) {
  PlantProp(BlockGameItemType::Energy, std::min(energy, kMostPropEnergy));
}

EffectGameType BlockGameManager::GetEffectGame() const {
  const GameSimulateConfig& tuning = GameSimulateConfig::Instance();
  const int score = Data().nowScore;
  const std::int64_t best = PlayerInfoManager::Instance().GetMaxScore();
  // The order matters: a dayEffectGame round gives None even with a new best score, and a new best
  // gives False before the test below is reached.
  if (Data().dayEffectGame) return EffectGameType::None;
  if (Data().effectGame || score > best) return EffectGameType::Effect_Game_False;
  // Both limits are strict: with a percentage of 60 and a best of 1000, a score of 600 fails the
  // second and 601 passes. The 64-bit factor keeps the product from overflowing.
  const bool decent =
      score > tuning.EffectGame_Score && score * std::int64_t{100} > best * tuning.EffectGame_ScorePrecent;
  return decent ? EffectGameType::Effect_Game_True : EffectGameType::None;
}

void BlockGameManager::OnGameStart() {
  PlayerInfoManager& player = PlayerInfoManager::Instance();
  // The daily case goes first and leaves the effect count untouched for a later start, so one
  // start sets at most one flag.
  if (DailyGameManager::Instance().CanEffectGame()) {
    DailyGameManager::Instance().EffectGame();
    Data().dayEffectGame = true;
  } else if (player.GetGameEffectCnt() >= GameSimulateConfig::Instance().EffectGame_Difficult) {
    player.ClearEffectGameCnt();
    Data().effectGame = true;
  }
  GameRankManager::Instance().GameStart();
  PointManager::Instance().LogEvent(PointEnum::Level_Start_Drovi);
}

void BlockGameManager::OnGameContinue() {
  GameRankManager& ladder = GameRankManager::Instance();
  // Brings the ladder up to the present score before it handles the start.
  if (ladder.GetSelfScore() != Data().nowScore) ladder.UpdateScore(Data().nowScore);
  ladder.DealDataChange(RankUpdateType::GameStart);
}

void BlockGameManager::OnGameEnd(bool normalEnd) {
  // The verdict is computed before GameEnd runs, so it uses the best score as it stood until then.
  // Any other end skips this call but still reaches the ladder and the analytics.
  if (normalEnd) GameManager::Instance().GameEnd(NowScore(), GetEffectGame());
  GameRankManager::Instance().GameEnd(NowScore());
  PointManager::Instance().LogScore(GameMode::Normal, NowScore());
}

void BlockGameManager::OnScore(int nowScore) {
  GameRankManager::Instance().UpdateScore(nowScore);
}

void BlockGameManager::OnClear(LineClear& clear) {
  if (!clear.endsFreeze)
    GameManager::Instance().BlockClear(GameMode::Normal, clear.Count() * kBoardSize, false);
}

int BlockGameManager::DealEasing() const {
  if (!Data().effectGame && !Data().dayEffectGame) return 0;
  const int easing = GameSimulateConfig::Instance().EffectGame_Difficult_Diff;
  // Both kinds of round get the same easing; only the log text differs.
  if (Data().effectGame) {
    LogManager::Instance().Log("本局为有效局 难度系数补正:{0}", easing);
  } else {
    LogManager::Instance().Log("本局为当天首次有效局 难度系数补正:{0}", easing);
  }
  return easing;
}

bool BlockGameManager::IsScripted() const {
  return GuideManager::Instance().InGuide();
}

}  // namespace tavinore
