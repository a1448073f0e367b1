/*
 * Collects the figures for the normal mode's result screen and supplies its ladder award and its
 * play button. ReadResult takes a snapshot from the game, the profile and the ladder, and hands
 * ShowRankAward over as a function for the screen to run.
 */
#include "normal/UIGameResult.h"

#include "app/GameEvents.h"
#include "app/profile/PlayerInfoManager.h"
#include "engine/BlockGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRankManager.h"
#include "framework/ui/UIManager.h"
#include "home/collect/UICollectAward.h"
#include "services/awards/AwardManager.h"
#include "services/online/PointEnum.h"

namespace tavinore {
namespace {

// Shows the trophy popup, waits until it closes, then gives the award. Level 0 means that nothing
// is owed.
Task<> ShowRankAward() {
  GameRankManager& rank = GameRankManager::Instance();
  if (rank.GetOwedLevel() == 0) co_return;
  const auto& won = GameConfigManager::Instance().GetGameRankLevelScale(rank.GetOwedLevel());
  co_await UIManager::Instance().ShowUI<UICollectAward>(&won);
  co_await UIManager::Instance().UntilClosed<UICollectAward>();
  // The level stays owed while the popup is open and is taken before the award is shown. If there
  // is none left to take, no award follows.
  if (!rank.TakeOwedLevel()) co_return;
  co_await AwardManager::Instance().ShowAward(won.rankAward, false, true);
  co_await AwardManager::Instance().UntilClosed();
}

}  // namespace

UIGameResult::UIGameResult() : ResultScreen("Assets/AssetPackage/Game/GameResult/UI/GameResultView.prefab") {}

GameResult UIGameResult::ReadResult() const {
  const BlockGameManager& game = BlockGameManager::Instance();
  const GameRankManager& rank = GameRankManager::Instance();
  // `place` ranks this game's score and `selfPlace` the player's score on the ladder, so they can
  // differ.
  GameResult result{
      .score = game.NowScore(),
      .bestScore = PlayerInfoManager::Instance().GetMaxScore(),
      .videoCnt = game.VideoCnt(),
      .ladder = {.place = rank.GetRankByScore(game.NowScore()),
                 .selfPlace = rank.GetRankByScore(rank.GetSelfScore()),
                 .lastPlace = kBottomRank,
                 .newBest = rank.MaxRank},
      .showRankAward = ShowRankAward,
      .insertAdEvents = {PointEnum::Ints_Drovi_Daily_Frist, PointEnum::Ints_Drovi_End_Times},
  };
  for (const Player& player : rank.GetInfo().playerList)
    result.ladder.rows.push_back(LadderRow::From(player));
  return result;
}

int UIGameResult::LadderTitleText() const {
  // The title follows the current ladder level, not the owed level that ShowRankAward uses.
  const int level = GameRankManager::Instance().GetInfo().rankLevel;
  return GameConfigManager::Instance().GetGameRankLevelScale(level).nowRankDescId;
}

Task<> UIGameResult::OnBtnPlay() {
  EventManager::Instance().DispatchEvent(Events::Game_Finish);
  OnHideSelf();
  co_return;
}

}  // namespace tavinore
