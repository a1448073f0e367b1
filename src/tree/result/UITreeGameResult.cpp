/*
 * Collects the figures for the result of a tree game and hands them to the shared result screen.
 * Score and video count come from the finished game, the best score from the tree event and the
 * ladder from its ranking.
 */
#include "tree/result/UITreeGameResult.h"

#include <algorithm>

#include "app/flow/SceneManager.h"
#include "services/online/PointEnum.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/event/TreeManager.h"
#include "tree/game/TreeGameManager.h"

namespace tavinore {
namespace {

constexpr int kRankingText = 100118;

LadderStanding ReadLadder(int score) {
  TreeGameRankManager& rank = TreeGameRankManager::Instance();
  // This place belongs to the given score and is capped at the last listed one. selfPlace below
  // belongs to the score in the player's own row, so the two can differ.
  LadderStanding ladder{.place = std::min(rank.GetScoreRank(score), kLastListedPlace),
                        .newBest = rank.MaxRank};
  for (const TreePlayer& player : rank.GetTreePlayerList()) {
    ladder.rows.push_back(LadderRow::From(player));
    if (player.self) ladder.selfPlace = rank.GetScoreRank(player.score);
  }
  ladder.lastPlace = static_cast<int>(ladder.rows.size());
  return ladder;
}

}  // namespace

UITreeGameResult::UITreeGameResult()
    : ResultScreen("Assets/AssetPackage/Game/TreeGame/UI/TreeGameResultView.prefab") {}

GameResult UITreeGameResult::ReadResult() const {
  const TreeGameManager& game = TreeGameManager::Instance();
  return {.score = game.NowScore(),
          .bestScore = TreeManager::Instance().GetMaxScore(),
          .videoCnt = game.VideoCnt(),
          .ladder = ReadLadder(game.NowScore()),
          .insertAdEvents = {PointEnum::Ints_Tree_Times}};
}

int UITreeGameResult::LadderTitleText() const {
  return kRankingText;
}

Task<> UITreeGameResult::OnBtnPlay() {
  // The screen hides itself after the awaited change of scene; by then UITreeGame::OnHide may
  // already have hidden it.
  co_await SceneManager::Instance().GameToTree(GameMode::Tree);
  OnHideSelf();
}

}  // namespace tavinore
