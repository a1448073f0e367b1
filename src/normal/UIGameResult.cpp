#include "normal/UIGameResult.h"

#include "app/GameEvents.h"
#include "app/profile/PlayerInfoManager.h"
#include "engine/BlockGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRankManager.h"
#include "services/online/PointEnum.h"

namespace tavinore {
namespace {

const gameconf::GameRankTypeConfDefine& LadderLevel() {
  return GameConfigManager::Instance().GetGameRankLevelScale(GameRankManager::Instance().GetInfo().rankLevel);
}

}  // namespace

UIGameResult::UIGameResult() : ResultScreen("Assets/AssetPackage/Game/GameResult/UI/GameResultView.prefab") {}

GameResult UIGameResult::ReadResult() const {
  const BlockGameManager& game = BlockGameManager::Instance();
  const GameRankManager& rank = GameRankManager::Instance();
  GameResult result{
      .score = game.NowScore(),
      .bestScore = PlayerInfoManager::Instance().GetMaxScore(),
      .videoCnt = game.VideoCnt(),
      .ladder = {.place = rank.GetRankByScore(game.NowScore()),
                 .selfPlace = rank.GetRankByScore(rank.GetSelfScore()),
                 .lastPlace = kBottomRank,
                 .newBest = rank.MaxRank},
      .insertAdEvents = {PointEnum::Ints_Drovi_Daily_Frist, PointEnum::Ints_Drovi_End_Times},
  };
  for (const Player& player : rank.GetInfo().playerList)
    result.ladder.rows.push_back(LadderRow::From(player));
  if (rank.MaxRank && rank.GetInfo().needUpLevel) result.completedLevel = &LadderLevel();
  return result;
}

int UIGameResult::LadderTitleText() const {
  return LadderLevel().nowRankDescId;
}

Task<> UIGameResult::OnBtnPlay() {
  EventManager::Instance().DispatchEvent(Events::Game_Finish);
  OnHideSelf();
  co_return;
}

}  // namespace tavinore
