/*
 * Places a marker on the bar by how far its score lies ahead of the game's, and steps it from
 * Normal through NearBy to OverLoad. AniMove works out the place and slides or jumps there;
 * DealChange then compares the scores and calls the subclass's hooks. OverLoad is final until
 * InitScore starts the marker over.
 */
#include "play/board/RankMarker.h"

#include <algorithm>

#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "play/board/BoardParts.h"

namespace tavinore {

namespace {

constexpr float kPlayerX = -60;
constexpr float kOutOfSightX = 472;  // The last place where a marker is whole.
constexpr Seconds kFadeIn = 400ms;
constexpr Seconds kSlidePerUnit = 0.7ms;
constexpr Seconds kShortestSlide = 200ms;
constexpr Seconds kLongestSlide = 400ms;

}  // namespace

RankMarker::RankMarker(BoardScreen& screen, std::string_view path, float height)
    : CompBase(ResManager::Instance().Spawn(path, screen.Parts().rankBar.Markers())),
      _screen(screen),
      _path(path) {
  Root()->SetLocalPosition({kPlayerX, height});
  // What comes first is drawn over what comes later.
  Root()->SetSiblingIndex(0);
}

void RankMarker::Recycle() {
  _reaching.Cancel();
  PoolManager::Instance().PushObject(_path, Root());
}

void RankMarker::InitScore(int score) {
  _score = score;
  _state = RankItemState::Normal;
  AniMove(false);
}

void RankMarker::AniMove(bool ani) {
  if (_state == RankItemState::OverLoad) return;
  const GameLogic& logic = _screen.Logic();
  const float ahead = static_cast<float>(_score) - static_cast<float>(logic.Data().nowScore);
  // With a scale of 0.5, a marker 200 points ahead stands at -60 + 100 = 40. One that is level or
  // passed stops at the player's place, -60.
  const float target = kPlayerX + std::max(logic.Config().GetNowScale() * ahead, 0.0F);
  const Vec2 from = Root()->LocalPosition();
  const bool wasHidden = !Root()->IsActive();
  UpdateVisibility(target);
  if (!ani || !Root()->IsActive()) {
    Root()->KillTweens();
    // A fade that was just killed may have left the view half transparent.
    Root()->SetAlpha(1);
    Root()->SetLocalPosition({target, from.y});
    DealChange(ani, {});
    return;
  }
  if (wasHidden) Root()->Fade(1, kFadeIn).From(0);
  // 500 units take 350 ms, while 100 units would take 70 ms and are raised to 200 ms.
  const Seconds dt = std::clamp(std::abs(from.x - target) * kSlidePerUnit, kShortestSlide, kLongestSlide);
  Root()->MoveLocalX(target, dt).SetEase(Ease::Linear).OnComplete([this, dt] { DealChange(true, dt); });
}

void RankMarker::UpdateVisibility(float x) {
  Root()->SetActive(_state != RankItemState::OverLoad && x < kOutOfSightX);
}

void RankMarker::DealChange(bool ani, Seconds dt) {
  const GameLogic& logic = _screen.Logic();
  // Widened before the subtraction, so that scores far apart do not overflow an int.
  const std::int64_t ahead = std::int64_t{_score} - logic.Data().nowScore;
  if (ahead > logic.Config().GetNearByScoreDiff()) {
    if (Root()->IsActive()) OnNormal();
    return;
  }
  // OnNearBy runs on leaving Normal and not on later moves within range. A marker passed in a
  // single step still gets it before it is reached.
  if (std::exchange(_state, RankItemState::NearBy) == RankItemState::Normal) OnNearBy();
  if (ahead > 0) return;
  _state = RankItemState::OverLoad;
  if (ani) {
    _reaching.Start(OverLoad(dt));
  } else {
    Root()->SetActive(false);
  }
}

Task<> RankMarker::OverLoad(Seconds dt) {
  co_await OnOverLoad(dt);
  // If OnOverLoad called InitScore, the state may be Normal again and the marker can stay in view.
  // Otherwise it is still OverLoad, and this hides it.
  UpdateVisibility(Root()->LocalPosition().x);
}

}  // namespace tavinore
