/*
 * Draws the star event's progress and animates what changes it. PopSaveData flies the banked stars
 * to the bar, has GameStarManager put them on the track, and then lets the bar catch up.
 * _shownLevel remembers whose prize is on display, and comparing it with the manager's level tells
 * whether one was completed. In that case the prize flies out and the award panel opens, until
 * CloseAward puts everything back to the present state.
 */
#include "home/star/HomeStarPanel.h"

#include <algorithm>
#include <array>

#include "app/config/MusicConfig.h"
#include "app/language/LanguageManager.h"
#include "app/utils/StringUtils.h"
#include "app/utils/TimeUtils.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/HomeConfig.h"
#include "home/star/GameStarManager.h"
#include "services/awards/AwardConfig.h"
#include "services/effects/EffectHelperManager.h"

namespace tavinore {

namespace {

constexpr int kTimeText = 100034;
constexpr int kTitleText = 100097;
constexpr int kTipText = 100098;
constexpr int kCountText = 100099;

constexpr float kStarGrownScale = 1.5F;
constexpr float kStarFlyingScale = 0.8F;
constexpr Seconds kStarGrowTime = 500ms;
constexpr Seconds kStarShrinkTime = 300ms;
constexpr Seconds kFlightTime = 500ms;
constexpr Seconds kFullBarTime = 1s;
constexpr Seconds kAwardPause = 200ms;
constexpr float kAwardScale = 2.5F;

// The flights' control points, from the middle of the screen.
constexpr std::array<Vec2, 2> kStarCurve{{{180, 180}, {100, 400}}};
// The last point is where the prize lands. kStarCurve has no such point, because its flight ends
// at img_star.
constexpr std::array<Vec2, 3> kAwardCurve{{{150, 450}, {30, 350}, {0, 150}}};

}  // namespace

// _fullBar is the bar's size at the moment of construction, so the view must arrive with the bar
// at full width.
HomeStarPanel::HomeStarPanel(Ref<Node> homeView) : CompBase(std::move(homeView)) {
  GuiExtension::AddClickEvent(go_starAward->Find("@btn_mask"), [this] { CloseAward(); });
}

void HomeStarPanel::UpdateStarInfo() {
  UpdateStarAward(GameStarManager::Instance().GetNowLevel());
  // A resize still running would go on changing the bar after SetSize.
  img_starProcess->KillTweens();
  img_starProcess->SetSize({ProgressWidth(), _fullBar.y});
  UpdateCount();
  UpdateStarTime();
}

void HomeStarPanel::UpdateStarTime() {
  const TimeUtils::TimeParts left(TimeUtils::GetDiffTimeSpan(GameStarManager::Instance().GetInfo().endTime));
  txt_starTime->SetText(Localized(kTimeText, left.days, left.hours));
}

void HomeStarPanel::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_tip->SetText(Localized(kTipText));
}

// A level without an award leaves both the prize on display and _shownLevel as they were. The
// award text carries two numbers: the first picks the picture, the second is the amount.
void HomeStarPanel::UpdateStarAward(int starLevel) {
  const auto award = GameStarManager::Instance().GetStarAwardByLevelId(starLevel);
  if (!award) return;
  _shownLevel = starLevel;
  img_starAward->SetNativeSprite(AwardConfig::GetPropName(StringExtension::GetFirstId(*award)));
  txt_starAwardCnt->SetNumber(StringExtension::GetSecondId(*award));
}

void HomeStarPanel::UpdateCount() {
  const GameStarManager& stars = GameStarManager::Instance();
  txt_starProcess->SetText(Localized(kCountText, stars.GetInfo().nowStar, stars.GetNeedStar()));
  txt_starProcess->SetActive(true);
}

// With 5 of 20 stars and a full bar 300 wide, this gives 5 * 300 / 20 = 75. The cap at need keeps
// the bar from growing past its full width.
float HomeStarPanel::ProgressWidth() const {
  const GameStarManager& stars = GameStarManager::Instance();
  const auto need = static_cast<float>(stars.GetNeedStar());
  return std::min(static_cast<float>(stars.GetInfo().nowStar), need) * _fullBar.x / need;
}

Task<> HomeStarPanel::PopSaveData() {
  return PopStarData();
}

Task<> HomeStarPanel::PopStarData() {
  const int banked = GameStarManager::Instance().GetInfo().saveStar;
  if (banked <= 0) co_return;
  FlyStars(banked);
  // Growing and flying take 500 ms each, so this waits one second. The 300 ms shrink runs during
  // the flight and adds nothing.
  co_await Delay(kStarGrowTime + kFlightTime);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_TaskExpGet);
  co_await Delay(EffectHelperManager::Pulse(img_star));
  // The bank is emptied only now, when the stars have visibly arrived. Until this call they stay
  // in saveStar, so a coroutine that ends earlier loses none.
  GameStarManager::Instance().PopStar();
  co_await ShowStarInfoChangeAni();
}

void HomeStarPanel::FlyStars(int count) {
  const Ref<Node> item = ResManager::Instance().Spawn(HomeConfig::StarItemPrefab, go_effect);
  item->Find<Text>("@txt_star")->SetText("+" + std::to_string(count));
  const std::array path{item->WorldPosition(), go_effect->LocalToWorld(kStarCurve[0]),
                        go_effect->LocalToWorld(kStarCurve[1]), img_star->WorldPosition()};
  // The callbacks hold the item and the path by value, since both outlive this function. The item
  // goes back to the pool when the flight ends.
  item->Scale(kStarGrownScale, kStarGrowTime).From(0).OnComplete([item, path] {
    item->Scale(kStarFlyingScale, kStarShrinkTime);
    EXDOBezier::DOBezier(item, path, kFlightTime).SetEase(Ease::InQuad).OnComplete([item] {
      PoolManager::Instance().PushObject(HomeConfig::StarItemPrefab, item);
    });
  });
}

Task<> HomeStarPanel::ShowStarInfoChangeAni() {
  const int level = GameStarManager::Instance().GetNowLevel();
  // PopStar has already raised the manager's level, while _shownLevel still belongs to the prize
  // on display.
  const bool isUp = _shownLevel < level;
  txt_starProcess->SetActive(false);
  if (isUp) {
    // For a level-up the bar first runs to its end, drops to empty, and then fills to what is left
    // over. It does this once, even if several levels were gained together.
    co_await FillBar(_fullBar.x);
    img_starProcess->KillTweens();
    img_starProcess->SetSize({0, _fullBar.y});
  }
  co_await FillBar(ProgressWidth());
  UpdateCount();
  if (!isUp) co_return;
  co_await Delay(kAwardPause);
  // The prize is that of the level just completed: on reaching level 3, it is the one of level 2.
  OpenAward(level - 1);
}

Task<> HomeStarPanel::FillBar(float width) {
  // The time follows the distance, so the speed is constant: from 75 to 150 on a bar 300 wide
  // takes a quarter of kFullBarTime, 250 ms. A shrinking bar would give a negative time, which max
  // turns into 0.
  const Seconds time = kFullBarTime * std::max(0.0F, (width - img_starProcess->Size().x) / _fullBar.x);
  img_starProcess->Resize({width, _fullBar.y}, time).SetEase(Ease::Linear);
  co_await Delay(time);
}

// go_starAwards is the prize that flies, go_starAward the panel behind it. UpdateStarAward also
// sets _shownLevel back to the completed level; CloseAward moves it on through UpdateStarInfo.
void HomeStarPanel::OpenAward(int starLevel) {
  UpdateStarAward(starLevel);
  go_starAwards->SetParent(go_effect);
  const std::array path{go_starAwards->WorldPosition(), Root()->LocalToWorld(kAwardCurve[0]),
                        Root()->LocalToWorld(kAwardCurve[1]), Root()->LocalToWorld(kAwardCurve[2])};
  go_starAwards->Scale(kAwardScale, kFlightTime);
  EXDOBezier::DOBezier(go_starAwards, path, kFlightTime).SetEase(Ease::Linear);
  go_starAward->SetActive(true);
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_GetAward);
}

void HomeStarPanel::CloseAward() {
  // With no panel open there is nothing to put back, and UpdateStarInfo would cut short a bar that
  // is still filling.
  if (!go_starAward->IsActive()) return;
  go_starAward->SetActive(false);
  // The flight may still be running and would pull the prize away again after the reset.
  go_starAwards->KillTweens();
  TransformExtension::Reset(go_starAwards, go_awardsPos);
  UpdateStarInfo();
}

}  // namespace tavinore
