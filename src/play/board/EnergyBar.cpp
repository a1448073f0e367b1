/*
 * Shows the game's energy as a number and a segmented bar, swaps them for the turns left during a
 * freeze, and flies sparks in when energy is gained. The display is derived from Data(); only
 * _nowProcess, the percentage now drawn, and _danger are kept here. UpdateEnergyLayer is the usual
 * way to refresh, while ShowRecord first resets the display so that nothing glides from the last
 * game.
 */
#include "play/board/EnergyBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/config/MusicConfig.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

// Each segment's share of the bar, in percent.
constexpr std::array<float, 9> kSegments{15, 2, 12, 2, 38, 2, 12, 2, 15};
constexpr Seconds kGlide = 200ms;
constexpr Seconds kPop = 200ms;
constexpr Seconds kSettle = 100ms;
constexpr float kTurnsStartScale = 0.5F;
constexpr float kTurnsPopScale = 1.2F;
constexpr float kGainPopScale = 1.5F;

struct Spark {
  Vec2 scatter;  // In world units.
  Seconds flight;
};
// The last spark must have the longest flight, since ShowEnergyFlyAni waits for that one only.
// With the scatter they land after 500, 600 and 700 ms.
constexpr std::array kSparks{Spark{{0.2F, 0.2F}, 300ms}, Spark{{0, 0.4F}, 400ms}, Spark{{0.4F, 0.4F}, 500ms}};
constexpr Seconds kScatter = 200ms;

}  // namespace

// Energy above the maximum still gives 100, and 30 of 40 gives 75. The maximum must not be zero.
float EnergyBar::Percent() const {
  return std::min(static_cast<float>(Data().energy) / static_cast<float>(Data().maxEnergy), 1.0F) * 100;
}

void EnergyBar::ShowRecord() {
  // Hidden first so that UpdateFreezeLayer sees no earlier freeze: a game resumed in one plays its
  // opening, and any other plays no thaw.
  go_freezeEnergy->SetActive(false);
  sp_frost->SetActive(false);
  // This sets _nowProcess to the target, so the glide that UpdateEnergyLayer starts has no
  // distance to cover.
  UpdateProcessValue(Percent());
  UpdateEnergyIcon(GameEnergyState::Static);
  UpdateEnergyLayer();
}

void EnergyBar::UpdateEnergyLayer() {
  txt_energy->SetText(fmt::format("{0}/{1}", Data().energy, Data().maxEnergy));
  // The glide starts from what is drawn now, so a call in mid-glide does not make the bar jump
  // back.
  go_process->TweenValue(_nowProcess, Percent(), kGlide,
                         [this](double value) { UpdateProcessValue(static_cast<float>(value)); });
  UpdateFreezeLayer();
}

// Fills the segments from the first on, each taking its width off the value. At 50, the first four
// use up 31 and the 38 wide middle one gets 19 / 38 = 0.5. The segments before it are passed more
// than 1 and those after it less than 0. The widths add up to 100, and go_process needs a child
// for each.
void EnergyBar::UpdateProcessValue(float value) {
  _nowProcess = value;
  int child = 0;
  for (const float width : kSegments) {
    go_process->Child(child++).As<Image>()->SetFillAmount(value / width);
    value -= width;
  }
}

// Whether go_freezeEnergy is active tells what was shown last, so both tests must come before it
// is switched below. Repeated calls within one freeze therefore don't replay the opening.
void EnergyBar::UpdateFreezeLayer() {
  const bool inFreeze = Data().inFreeze;
  if (inFreeze && !go_freezeEnergy->IsActive()) {
    go_freezeEnergy->Scale(kTurnsPopScale, kPop)
        .From(kTurnsStartScale)
        .Then(1, kSettle)
        .SetEase(Ease::Linear);
    sp_frost->SetActive(true);
    sp_frost->Play("show");
  } else if (!inFreeze && go_freezeEnergy->IsActive()) {
    sp_frost->Play("thaw");
    sp_frost->OnComplete([frost = sp_frost](const Clip& clip) {
      // Another clip may end here if a new freeze has begun during the thaw, and then the frost
      // must stay.
      if (clip.Name() == "thaw") frost->SetActive(false);
    });
  }
  go_energy->SetActive(!inFreeze);
  go_freezeEnergy->SetActive(inFreeze);
  txt_remainFreezeCnt->SetNumber(Data().remainFreezeCnt);
  UpdateFrame();
}

void EnergyBar::ShowDanger(bool danger) {
  _danger = danger;
  UpdateFrame();
}

// The danger look takes precedence over the freeze look, and the frame is hidden when neither
// applies.
void EnergyBar::UpdateFrame() {
  img_energyBg->SetSprite(_danger ? BlockGameConfig::GameDieTimeSprite
                                  : BlockGameConfig::GameSuperTimeSprite);
  img_energyBg->SetActive(_danger || Data().remainFreezeCnt > 0);
}

void EnergyBar::UpdateEnergyIcon(GameEnergyState state) {
  switch (state) {
    case GameEnergyState::Static: sp_energy->Play("show4"); break;
    case GameEnergyState::Preview: sp_energy->Loop("show1"); break;
    case GameEnergyState::Down: sp_energy->Play("show1"); break;
    case GameEnergyState::Get:
      sp_energy->Play("show2");
      txt_energy->Scale(kGainPopScale, kPop).From(1).Then(1, kSettle);
      break;
  }
}

Task<> EnergyBar::ShowEnergyFlyAni(Vec2 from) {
  for (const Spark& spark : kSparks) Run(ShowEnergyFly(from, spark.scatter, spark.flight));
  co_await Delay(kScatter + kSparks.back().flight);
}

Task<> EnergyBar::AddEnergyByGet(int addEnergy, Vec2 from) {
  co_await ShowEnergyFlyAni(from);
  PlaySound(MusicConfig::Audio_EnergyGet);
  // Paid only after the last spark has landed. The number and bar are not redrawn here;
  // UpdateEnergyLayer does that.
  Logic().PayEnergy(addEnergy);
  UpdateEnergyIcon(GameEnergyState::Get);
}

Task<> EnergyBar::ShowEnergyFly(Vec2 pos, Vec2 diffPos, Seconds dt) {
  const Ref<Node> spark =
      ResManager::Instance().Spawn(BlockGameConfig::GameEnergyItemPrefab, Parts().effects.Layer());
  spark->SetWorldPosition(pos);
  spark->Move(pos + diffPos, kScatter).SetEase(Ease::Linear);
  co_await Delay(kScatter);
  // The icon's position is read after the scatter, when the flight to it begins.
  spark->Move(sp_energy->WorldPosition(), dt).SetEase(Ease::InQuad);
  co_await Delay(dt);
  PoolManager::Instance().PushObject(BlockGameConfig::GameEnergyItemPrefab, spark);
}

}  // namespace tavinore
