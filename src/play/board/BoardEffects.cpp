/*
 * Plays the effects over the board and paces what follows a line clear. Play starts Spawn as a
 * task of the game, which loads the skeleton, starts its clip and then lets the caller's setup
 * adjust it. PlayWithText and PlayClearAni are built on that setup step. ShowComboScoreText starts
 * the shake, sound, score and combo together, then holds its caller while praise and all-clear
 * take their turns.
 */
#include "play/board/BoardEffects.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "app/config/Praise.h"
#include "app/language/LanguageManager.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/guide/GuideManager.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/resources/SkeletalAnimManager.h"
#include "framework/ui/ViewExtensions.h"
#include "play/board/BoardParts.h"
#include "services/ThirdManager.h"
#include "services/effects/SkeletalAnimConfig.h"

namespace tavinore {
namespace {

constexpr Seconds kShake = 500ms;
constexpr float kShakeStrength = 20;
constexpr int kShakeVibrato = 20;
constexpr int kLinesForPraise = 2;
constexpr Seconds kBeforePraise = 500ms;
constexpr Seconds kPraise = 1s;
constexpr Seconds kAllClear = 1s;
// In world units: the combo hangs below the score, and keeps clear of the screen's edges.
constexpr float kComboDrop = 0.5F;
constexpr float kComboLeft = -1.5F;
constexpr float kComboRight = 0.5F;

constexpr int kFirstPraiseText = 110001;
constexpr int kComboText = 110006;
constexpr int kAllClearText = 110007;

}  // namespace

void BoardEffects::Play(std::string_view path, Vec2 position, std::string_view clip, Setup setup) {
  Run(Spawn(path, position, clip, std::move(setup)));
}

// The clip's name is read after the wait, so its characters must outlive the loading, as a
// literal's do.
Task<> BoardEffects::Spawn(std::string_view path, Vec2 position, std::string_view clip, Setup setup) {
  const Ref<Skeleton> effect =
      co_await SkeletalAnimManager::Instance().CreateAnimation(std::string(path), go_effect, position);
  if (!clip.empty()) effect->Play(clip);
  if (setup) setup(*effect);
}

void BoardEffects::PlayWithText(std::string_view path, Vec2 position, std::string_view clip, int textId,
                                std::string value) {
  Play(path, position, clip, [textId, value = std::move(value)](Skeleton& effect) {
    // The word is looked up when the effect has arrived, not when it was asked for.
    effect.Find<Text>("@txt_label")->SetText(Localized(textId));
    if (!value.empty()) effect.Find<Text>("@txt_value")->SetText(value);
  });
}

void BoardEffects::PlayClearAni(const BlockClear& line, int color) {
  const BoardView& board = Parts().board;
  // The effect is centred between the line's two end cells, so the line must have at least one
  // block.
  const Vec2 middle =
      (board.GetMapItemPos(line.blocks.front()) + board.GetMapItemPos(line.blocks.back())) / 2;
  const float angle = line.clearType.type == ClearType::Vertical ? 90 : 0;
  Play(BlockGameConfig::BlockClearPrefab, middle, SkeletalAnimConfig::GetComboClearAnimationName(color),
       [angle](Skeleton& effect) { effect.SetLocalRotation(angle); });
}

// Takes its arguments by value because it goes on after suspending. A clear of two lines that also
// empties the board takes 0.5 + 1 + 1 = 2.5 seconds; a single line without the all-clear takes
// none.
Task<> BoardEffects::ShowComboScoreText(LineClear clear, Vec2 position) {
  ShakeScreen();
  PlaySound(MusicConfig::GetClearEffectPathByComboCnt(clear.combo));
  Run(Parts().score.ShowScore(clear, position));
  Screen().OnClearShown(clear, position);
  ShowComboEffect(clear.combo, position);
  if (clear.Count() >= kLinesForPraise) {
    co_await Delay(kBeforePraise);
    ShowPraise(clear);
    co_await Delay(kPraise);
  }
  // Checked after the praise, so it reads the count as it stands then.
  if (GameAlgorithm::Instance().CountDownCnt() == 0 && !GuideManager::Instance().InGuide()) {
    PlayWithText(BlockGameConfig::BlockClearScreenPrefab, Parts().board.Center(), {}, kAllClearText);
    PlaySound(MusicConfig::Audio_ClearAll);
    co_await Delay(kAllClear);
  }
}

void BoardEffects::ShakeScreen() {
  root->Shake(kShake, kShakeStrength, kShakeVibrato);
  ThirdManager::Instance().Vibration();
}

void BoardEffects::ShowComboEffect(int combo, Vec2 position) {
  if (combo < 2) return;
  // For a clear at (2, 1) the combo is shown at (0.5, 0.5): x is clamped to the right limit and y
  // is lowered by the drop.
  const Vec2 below{std::clamp(position.x, kComboLeft, kComboRight), position.y - kComboDrop};
  PlayWithText(BlockGameConfig::BlockComboAnimationPrefab, below, "show", kComboText,
               fmt::format("x{0}", combo));
}

void BoardEffects::ShowPraise(const LineClear& clear) {
  // The texts lie in the order of the praise values, so value 2 gives 110003. value() throws when
  // there is no praise, so call this only for clears that earn one.
  const int text = kFirstPraiseText + static_cast<int>(PraiseFor(clear.Count(), clear.endsFreeze).value());
  const std::string_view clip =
      SkeletalAnimConfig::GetComboChatAnimationName(clear.Count(), clear.endsFreeze);
  PlayWithText(BlockGameConfig::BlockClearChatPrefab, Parts().board.Center(), clip, text);
  PlaySound(MusicConfig::GetComboChatAnimationName(clear.Count(), clear.endsFreeze));
}

void BoardEffects::Clear() {
  // Stops a shake that is still running on the root.
  root->KillTweens();
  TransformExtension::RemoveAllChildren(go_effect);
}

}  // namespace tavinore
