/*
 * Plays what follows a game in a fixed order: the ladder, its award, the flying score, the level
 * bar, the play button, and last a rating prompt or an interstitial. Steps that need the result
 * screen go through Play, which skips them once LeaveViews has been called. The awards, the prompt
 * and the ad are awaited outside Play, so they still come after the screen is left.
 */
#include "play/result/ResultChain.h"

#include "app/config/ConfigManager.h"
#include "app/saved/CacheManager.h"
#include "app/utils/TimeUtils.h"
#include "framework/ui/UIManager.h"
#include "play/rating/StarManager.h"
#include "play/rating/UIStar.h"
#include "services/ads/Interstitial.h"
#include "services/ads/VideoManager.h"
#include "services/awards/AwardManager.h"
#include "services/awards/UIAward.h"
#include "services/level/LevelManager.h"
#include "services/online/PointManager.h"

namespace tavinore {
namespace {

constexpr std::int64_t kLongestAwardWaitMs = 2000;

// The prompt comes once when the player has played enough games, and after that at most once a run, for a
// best score, until five stars have been given.
bool TakeRatingTurn(const GameResult& result) {
  StarManager& star = StarManager::Instance();
  if (star.Force_Star == 0) {
    if (CacheManager::Instance().GetTotalGameCnt() < SimulateConfig::Instance().HistoryGameCnt) return false;
    CacheManager::Instance().SaveForceStar(1);
    PointManager::Instance().LogEvent(PointEnum::Rating_Popup_FirstTime);
    return true;
  }
  // The best score already includes this game, so a best shows as equality: 900 against 900
  // passes, 800 against 900 does not. Equalling an older best passes too.
  if (star.Star_Exist != 0 || result.score < result.bestScore || star.StarCnt != 0) return false;
  ++star.StarCnt;
  return true;
}

Task<> ShowVideo(GameResult result) {
  // A player who watched a rewarded ad in this game is spared the interstitial.
  if (result.videoCnt > 0 ||
      CacheManager::Instance().GetTotalGameCnt() < SimulateConfig::Instance().TableVideoAdCnt ||
      !VideoManager::Instance().CanInsertVideoPlay()) {
    co_return;
  }
  co_await ShowInterstitial(result.insertAdEvents);
}

}  // namespace

void ResultChain::LeaveViews() {
  // Makes the number held by a running chain stale, which ends its present wait and turns its
  // later Play calls into no-ops.
  ++_showing;
  _playing.Cancel();
}

template <class Step, class... Args>
Wait ResultChain::Play(int showing, const Step& step, Args... args) {
  // For a stale number no step starts and the wait below is over at once, so the chain moves on.
  if (showing == _showing) _playing.Start(step(std::move(args)...));
  return WaitUntil([this, showing] { return showing != _showing || _playing.IsIdle(); });
}

Task<> ResultChain::Run(GameResult result, int showing) {
  co_await Play(showing, _steps.showLadder, result.ladder);
  if (result.showRankAward) co_await result.showRankAward();
  co_await Play(showing, _steps.flyScore, result.score);
  co_await AddLevelExp(showing);
  co_await Play(showing, _steps.showPlayButton);
  // The rating prompt takes the place of the ad. Asking also uses up the turn, so ask once per
  // result.
  if (TakeRatingTurn(result)) {
    co_await UIManager::Instance().ShowUI<UIStar>();
  } else {
    co_await ShowVideo(result);
  }
}

Task<> ResultChain::AddLevelExp(int showing) {
  const std::vector<AwardItem> awards = LevelManager::Instance().PopExp();
  // Saved together with the new level, so that quitting while the bar fills loses nothing.
  AwardManager::Instance().AddAward(awards, 1);
  const bool up = !awards.empty();
  co_await Play(showing, _steps.updateLevel, up);
  if (!up) co_return;

  // Set before the award view opens, so the opening counts towards the two seconds. After that the
  // chain goes on even if the view is still open.
  const std::int64_t deadline = TimeUtils::GetTimeMilliSeconds() + kLongestAwardWaitMs;
  const Task<> opening = AwardManager::Instance().ShowGrantedAward(awards);
  co_await WaitUntil([&] {
    // Until the opening is done the view does not count as open, and without the first test that
    // would pass for closed.
    const bool closed = opening.IsDone() && !UIManager::Instance().IsViewOpen<UIAward>();
    return closed || TimeUtils::GetTimeMilliSeconds() >= deadline;
  });
}

}  // namespace tavinore
