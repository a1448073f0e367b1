/*
 * Turns the wheel and keeps its pointer, numbers and lights in step. UpdateAward fills the
 * segments and sets the wheel to zero, StartRotate lets it drift, and Rotate takes over from
 * whatever angle it has reached and stops at a given segment. Both movements call FlickPointer and
 * KeepNumbersUpright on each update.
 */
#include "home/lucky/LuckyWheel.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "app/config/MusicConfig.h"
#include "app/utils/StringUtils.h"
#include "framework/audio/AudioManager.h"
#include "home/lucky/LuckyConfig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

constexpr float kFullTurn = 360;
constexpr float kSegmentAngle = 45;
constexpr Seconds kIdleTurn = 5s;
constexpr Seconds kSpin = 5s;
constexpr Seconds kBlink = 200ms;
constexpr int kBlinkLoops = 4;
constexpr Seconds kShowWin = 1200ms;
constexpr float kFlickAngle = 22;
constexpr Seconds kFlick = 180ms;

}  // namespace

void LuckyWheel::UpdateAward(const std::vector<gameconf::LuckyConfDefine>& rows) {
  Stop();
  img_liang->SetActive(false);
  go_zhuanpan->SetLocalRotation(0);
  _segmentsPassed = 0;
  for (int i = 0; i < go_award->ChildCount(); ++i) {
    // There must be a row for each segment in the view, as at() throws when the rows run out.
    const gameconf::LuckyConfDefine& row = rows.at(i);
    const Ref<Node> segment = go_award->Child(i);
    segment->Find<Image>("icon")->SetNativeSprite(fmt::format(LuckyConfig::Segment_Icon, row.icon));
    segment->Find<Text>("num")->SetNumber(StringExtension::GetAwardItems(row.award).at(0).awardCnt);
  }
  KeepNumbersUpright();
}

void LuckyWheel::StartRotate() {
  go_zhuanpan->RotateBy(-kFullTurn, kIdleTurn)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Incremental)
      .OnUpdate([this] {
        FlickPointer();
        KeepNumbersUpright();
      });
}

void LuckyWheel::Stop() {
  go_zhuanpan->KillTweens();
}

Task<> LuckyWheel::Rotate(int id, int turns, Ease ease) {
  Stop();
  const float angle = go_zhuanpan->LocalRotation();
  // Segment 1 rests at 0 and segment 3 at -90.
  const float restAngle = -kSegmentAngle * static_cast<float>(id - 1);
  go_zhuanpan->Rotate(restAngle - kFullTurn * static_cast<float>(turns), kSpin)
      .From(angle - kFullTurn * std::floor(angle / kFullTurn))
      .SetEase(ease)
      .OnUpdate([this] {
        FlickPointer();
        KeepNumbersUpright();
      });
  sp_lights->Loop("spin");
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_Lucky_Rotate);
  co_await Delay(kSpin);

  // The highlight is a wedge that turns about the hub.
  img_liang->SetLocalRotation(-restAngle);
  img_liang->SetActive(true);
  // Four loops of 200 ms fade it in and out twice and end after 0.8 s, within the 1.2 s wait
  // below.
  img_liang->Fade(1, kBlink).From(0).SetLoops(kBlinkLoops, LoopType::Yoyo);
  sp_lights->PlayThenLoop("win", "idle");
  co_await Delay(kShowWin);
  img_liang->SetActive(false);
}

// The pegs between the segments knock the pointer aside as they pass it.
void LuckyWheel::FlickPointer() {
  // Rounding changes the count halfway between two rest angles, at 22.5 degrees and every 45 from
  // there, which is where the segments meet.
  const long passed = std::lround(go_zhuanpan->LocalRotation() / kSegmentAngle);
  if (std::exchange(_segmentsPassed, passed) != passed) img_luckyDot->Rotate(0, kFlick).From(kFlickAngle);
}

// The numbers turn with their segments but stay level, so that none reads upside down on the lower half.
void LuckyWheel::KeepNumbersUpright() {
  const float wheel = go_zhuanpan->LocalRotation();
  for (int i = 0; i < go_award->ChildCount(); ++i) {
    const Ref<Node> segment = go_award->Child(i);
    // With the wheel at -30 and the segment at 90, the number gets -60, and the three add up to 0.
    segment->Find("num")->SetLocalRotation(-wheel - segment->LocalRotation());
  }
}

}  // namespace tavinore
