#include "play/result/LadderStrip.h"

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "framework/LogManager.h"
#include "framework/audio/AudioManager.h"
#include "platform/particles/Particles.h"

namespace tavinore {
namespace {

constexpr Seconds kTimePerPlace = 50ms;
constexpr Seconds kShortestClimb = 300ms;
constexpr Seconds kLongestClimb = 2s;
constexpr int kSettleFrames = 10;
constexpr int kPoseFrames = 15;

// The middle of the view lies about two cells after its start. These, added to the far edge of the cell two
// or three before a place, bring its card to the middle, or the seam at which the card will go in.
constexpr float kToCard = -65;
constexpr float kToSeam = 25;
constexpr float kHalfGap = 108;
// With the first and with the last listed place in the middle.
constexpr float kMinOffset = 314;
constexpr float kMaxOffset = 6862;

}  // namespace

void LadderStrip::Reset() {
  AudioManager::Instance().StopEffect(MusicConfig::Audio_RankMove);
  go_particle->SetActive(false);
  sp_guang->SetActive(false);
  sp_guang->SetAnchoredPosition({});
  go_self->SetActive(false);
  go_self->SetLocalPosition({});
  es_rank->OnScrolled({});
  es_rank->SetActive(true);
  es_rank->SetDragEnabled(true);
  _scroll.Clear();
  es_rank->Reload();
  es_rank->SetLayoutEnabled(true);
}

Task<> LadderStrip::UpdateRank(LadderStanding ladder) {
  _scroll.SetPlayerList(ladder);
  _scroll.ShowSelf = !ladder.newBest;
  es_rank->Reload();
  co_await (ladder.newBest ? MaxScoreShow(ladder) : NormalShow(ladder));
  es_rank->OnScrolled([this] { Scroller(); });
}

Task<> LadderStrip::NormalShow(LadderStanding ladder) {
  es_rank->JumpTo(_scroll.GetNumberOfCells() - 1);
  co_await DelayFrame(kSettleFrames);
  // For whoever changes the strip's layout: where it starts, and what the scroll limits should be.
  LogManager::Instance().Log("{}", es_rank->ScrollOffset());
  for (const int place : {1, kLastListedPlace})
    LogManager::Instance().Log("{}", es_rank->CellEnd(place) + kToCard);
  co_await Climb(es_rank->CellEnd(ladder.place) + kToCard, ladder.lastPlace - ladder.place);
  sp_guang->Loop("show2");
  MoveGlowToSelf();
}

Task<> LadderStrip::MaxScoreShow(LadderStanding ladder) {
  const auto self = std::ranges::find(ladder.rows, true, &LadderRow::self);
  if (self != ladder.rows.end()) _selfItem.SetData(*self, ladder.selfPlace);
  go_self->SetActive(true);
  es_rank->JumpTo(_scroll.GetNumberOfCells() - 2);
  es_rank->SetActive(false);
  co_await _selfItem.Show1();
  co_await DelayFrame(kPoseFrames);

  es_rank->SetActive(true);
  const float finish = es_rank->CellEnd(ladder.place - 1) + kToSeam;
  co_await Climb(finish, ladder.lastPlace - ladder.place);

  es_rank->SetDragEnabled(false);
  es_rank->SetLayoutEnabled(false);
  _selfItem.Show2();
  sp_guang->SetActive(true);
  sp_guang->PlayThenLoop("show", "show2");
  PlayNewRecordEffect();
  co_await _scroll.MoveAni(ScrollerGameResult::IndexOfPlace(ladder.place));

  _scroll.ShowSelf = true;
  es_rank->Reload();
  es_rank->SetLayoutEnabled(true);
  es_rank->SetDragEnabled(true);
  es_rank->SetScrollOffset(finish + kHalfGap);
  MoveGlowToSelf();
  // For a moment both cards are drawn, and must look like one.
  if (const auto cell = _scroll.ShowGuang()) go_self->SetWorldPosition(*cell);
  co_await DelayFrame(kSettleFrames);
  go_self->SetActive(false);
}

Task<> LadderStrip::Climb(float finish, int places) {
  const Seconds time = std::clamp(Seconds(places * kTimePerPlace), kShortestClimb, kLongestClimb);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_RankMove);
  const Tween slide = es_rank->ScrollTo(finish, time).SetEase(Ease::Linear);
  co_await WaitUntil([slide] { return !slide.IsActive(); });
  AudioManager::Instance().StopEffect(MusicConfig::Audio_RankMove);
}

void LadderStrip::PlayNewRecordEffect() {
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_New_RecordEnd);
  go_particle->SetActive(true);
  go_particle->PlayThenLoop("show", "idle");
  for (const Ref<Particles>& emitter : go_particle->FindAll<Particles>()) emitter->Restart();
}

void LadderStrip::MoveGlowToSelf() {
  const std::optional<Vec2> cell = _scroll.ShowGuang();
  sp_guang->SetActive(cell.has_value());
  if (cell) sp_guang->SetWorldPosition(*cell);
}

void LadderStrip::Scroller() {
  es_rank->SetScrollOffset(std::clamp(es_rank->ScrollOffset(), kMinOffset, kMaxOffset));
  MoveGlowToSelf();
}

}  // namespace tavinore
