/*
 * Keeps the score counter, the best score and the combo badge in step with the game record, and
 * flies score labels to their counter. ShowScore ties these together: it spawns a label, waits for
 * its flight, pays the score into the record and then counts up to it. Labels come from a pool by
 * their path and must go back under the same path, which FlyHome does on landing.
 */
#include "play/board/ScoreBoard.h"

#include <fmt/core.h>

#include "app/config/MusicConfig.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/SkeletalAnimManager.h"
#include "framework/ui/ViewExtensions.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr int kLargeGain = 100;
constexpr Seconds kSmallCountUp = 150ms;
constexpr Seconds kLargeCountUp = 300ms;
constexpr Seconds kLabelBeat = 200ms;
constexpr Seconds kLabelSwell = 500ms;
constexpr Seconds kLabelFlight = 800ms;
constexpr Seconds kFreezeLabelFlight = 600ms;
constexpr float kLabelScale = 1.2F;
constexpr float kFreezeLabelScale = 1.5F;
constexpr float kLabelLandingScale = 0.5F;
constexpr float kComboPopScale = 1.2F;
constexpr Seconds kComboPop = 200ms;
constexpr Seconds kComboSettle = 100ms;
constexpr int kNewBestText = 110008;

Task<> FlyHome(std::string_view path, Ref<Node> label, Ref<Node> counter, Seconds flight) {
  label->Move(counter->WorldPosition(), flight).SetEase(Ease::InBack);
  label->Scale(kLabelLandingScale, flight).SetDelay(kLabelBeat).SetEase(Ease::Linear);
  co_await Delay(flight);
  PoolManager::Instance().PushObject(path, label);
}

}  // namespace

void ScoreBoard::ShowRecord() {
  _shownScore = Data().nowScore;
  // A count that is still running would write its old numbers over the one set here.
  txt_score->KillTweens();
  txt_score->SetNumber(_shownScore);
  txt_historyScore->SetNumber(Screen().BestScore());
  UpdateCombo();
}

void ScoreBoard::CountUp(int clearCnt) {
  // _shownScore is the target of the last count, not the number on view at this moment. From 250
  // to 370 the gain is 120, so the count takes 300 ms and has a sound; a gain of 40 takes 150 ms
  // in silence.
  const int from = std::exchange(_shownScore, Data().nowScore);
  const bool large = _shownScore - from >= kLargeGain;
  txt_score->TweenValue(
      from, _shownScore, large ? kLargeCountUp : kSmallCountUp,
      [text = txt_score](double value) { text->SetNumber(static_cast<std::int64_t>(value)); });
  if (large) PlaySound(MusicConfig::GetAddScoreByClearCnt(clearCnt));
}

void ScoreBoard::UpdateCombo() {
  const int combo = Data().comboData._comboCnt;
  // The badge appears from a combo of 2. At 0 or 1 the text is still set, but nobody sees it.
  img_combo->SetActive(combo > 1);
  txt_comboCnt->SetText(fmt::format("x{0}", combo));
  img_combo->Scale(kComboPopScale, kComboPop).Then(1, kComboSettle);
}

void ScoreBoard::CheckMaxScore() {
  GameData& game = Data();
  // A score equal to the best does not count as a new one.
  if (game.showNewScore || game.nowScore <= Screen().BestScore() || !Screen().MayCelebrateBest()) return;
  Parts().effects.PlayWithText(BlockGameConfig::NewScoreAnimationPrefab, Parts().board.Center(), {},
                               kNewBestText, std::to_string(game.nowScore));
  PlaySound(MusicConfig::Audio_Game_NewScore);
  // The flag is saved with the game, so a resumed game does not celebrate again.
  game.showNewScore = true;
  Logic().SaveGameData();
}

Ref<Node> ScoreBoard::CreateLabel(std::string_view path, int number, Vec2 position, float alpha) {
  Ref<Node> label = ResManager::Instance().Spawn(path, go_scoreEffect);
  label->FindFirst<Text>()->SetNumber(number);
  label->SetWorldPosition(position);
  label->SetAlpha(alpha);
  return label;
}

Ref<Node> ScoreBoard::CreateScore(int score, Vec2 position, float alpha) {
  return CreateLabel(BlockGameConfig::ScorePrefab, score, position, alpha);
}

Task<> ScoreBoard::FlyLabel(std::string_view path, Ref<Node> label, Ref<Node> counter) {
  label->Scale(kLabelScale, kLabelSwell).SetEase(Ease::Linear);
  // The flight starts after 200 ms, while the swell of 500 ms is still under way. The label is
  // back in its pool 1 s after the start.
  co_await Delay(kLabelBeat);
  co_await FlyHome(path, label, counter, kLabelFlight);
}

Task<> ScoreBoard::ShowFreezeText(Ref<Node> label) {
  label->Scale(kFreezeLabelScale, kLabelBeat).Then(1, kLabelBeat).SetEase(Ease::Linear);
  // Two beats cover the swell and the return to normal size, 400 ms in all. With the flight of 600
  // ms, the fire animation starts after 1 s.
  co_await Delay(2 * kLabelBeat);
  co_await FlyHome(BlockGameConfig::ScorePrefab, label, txt_score, kFreezeLabelFlight);
  co_await SkeletalAnimManager::Instance().CreateAnimation(
      std::string(BlockGameConfig::FireScoreAnimationPrefab), tran_fireScore,
      tran_fireScore->WorldPosition());
}

Task<> ScoreBoard::ShowScore(LineClear clear, Vec2 position) {
  const Vec2 rise{0, Screen().Style().RiseOf(clear)};
  const Ref<Node> label = CreateScore(clear.shownScore, position + rise);
  // A clear that ends a freeze also waits for the fire animation, so its score is paid later than
  // that of a plain clear.
  co_await (clear.endsFreeze ? ShowFreezeText(label)
                             : FlyLabel(BlockGameConfig::ScorePrefab, label, txt_score));
  // The label shows shownScore, but score is what gets paid. Payment comes before CountUp, which
  // reads its target from the record and would otherwise count to the old total.
  Logic().PayScore(clear.score);
  CountUp(clear.Count());
  UpdateCombo();
}

void ScoreBoard::RemoveLabels() {
  TransformExtension::RemoveAllChildren(go_scoreEffect);
  TransformExtension::RemoveAllChildren(tran_fireScore);
}

}  // namespace tavinore
