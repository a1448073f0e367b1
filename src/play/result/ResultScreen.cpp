/*
 * Wires the views of the end-of-game screen to a ResultChain, which plays the four steps handed to
 * it in the constructor. Each show reads the result afresh, puts the views back to their starting
 * state and only then starts the chain. Hiding makes the chain leave the views before the ladder
 * and the flying score are cleared. Gold and the ladder's cards are redrawn on every player info
 * event while the screen is shown.
 */
#include "play/result/ResultScreen.h"

#include <utility>

#include "app/GameEvents.h"
#include "app/flow/SceneManager.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/ui/PressButton.h"
#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/store/UIStore.h"

namespace tavinore {
namespace {

constexpr int kPlayText = 100138;
constexpr int kBestScoreText = 100265;
constexpr int kNewRecordText = 118001;

constexpr Seconds kFlyDelay = 1s;
constexpr Seconds kFlyTime = 1s;
constexpr float kFlyFromScale = 2;
// Counted from the start of the flight, so the flash comes 100 ms before the 1 s flight ends.
constexpr Seconds kFlashDelay = 900ms;
constexpr Seconds kLevelBarTime = 1s;
constexpr Seconds kButtonPopTime = 300ms;
constexpr Seconds kAfterButton = 200ms;

}  // namespace

// The steps look up _ladder and _levelBar only when they run, because both are still empty here
// and are filled in OnInit.
ResultScreen::ResultScreen(std::string_view resName)
    : UIBase(UILayer::Dialog, resName),
      _chain({.showLadder = [this](LadderStanding ladder) { return _ladder->UpdateRank(std::move(ladder)); },
              .flyScore = [this](int score) { return FlyScoreAni(score); },
              .updateLevel = [this](bool up) { return _levelBar->LevelProcessUpdate(up, kLevelBarTime); },
              .showPlayButton = [this] { return ShowScoreComplete(); }}) {
  NeedAnimationIn = false;
}

void ResultScreen::InitFindChildren() {
  // The paths name nodes of the prefab, so a node renamed or moved there needs its line here
  // changed too.
  Bind(txt_newScore, "@txt_newScore");
  Bind(txt_nowScore, "@txt_nowScore");
  Bind(txt_ranking, "@txt_ranking");
  Bind(txt_record, "@go_particle/@txt_record");
  Bind(img_play, "@img_play");
  Bind(go_play, "@img_play/@go_play");
  Bind(txt_tree, "@img_play/@txt_tree");
  Bind(btn_addGold, "@btn_addGold");
  Bind(txt_gold, "@btn_addGold/@txt_gold");
  Bind(btn_home, "@btn_home");
  Bind(go_effect, "@go_effect");
}

void ResultScreen::OnInit() {
  GuiExtension::AddClickEvent(btn_addGold, [] { UIManager::Instance().ShowUI<UIStore>(); });
  GuiExtension::AddClickEvent(btn_home, [this] { OnBtnHome(); });
  PressButton::Bind(img_play, go_play, PressButton::kGreenResult, [this] { OnBtnPlay(); });
  // Both are built from Root(), so they are filled here and not in the constructor. OnShow, OnHide
  // and the chain's steps use them unchecked.
  _ladder.emplace(Root());
  _levelBar.emplace(Root()->Find("@go_head"));
}

void ResultScreen::OnShow() {
  ListenWhileShown(Events::Update_PlayerInfo, [this] { UpdatePlayerInfo(); });
  GameResult result = ReadResult();
  _ladder->Reset();
  // The listener reports only later changes, so the present values are drawn by hand.
  UpdatePlayerInfo();
  img_play->SetActive(false);
  txt_nowScore->SetNumber(result.bestScore);
  _levelBar->UpdateLevel();
  // Comes last: the result is moved away here, after its best score was read, and the steps play
  // on views that the lines above have reset.
  _chain.Start(std::move(result));
}

void ResultScreen::RefreshText() {
  // This is the caption; the number beside it is txt_nowScore, set in OnShow.
  txt_newScore->SetText(Localized(kBestScoreText));
  txt_ranking->SetText(Localized(LadderTitleText()));
  txt_record->SetText(Localized(kNewRecordText));
  txt_tree->SetText(Localized(kPlayText));
}

void ResultScreen::OnHide() {
  // Must come first, so that no step goes on using what the next two lines clear.
  _chain.LeaveViews();
  _ladder->Reset();
  // A flight cut short never gets to the end of FlyScoreAni, where it would put its score away
  // itself.
  PutAwayFlyingScore();
}

void ResultScreen::UpdatePlayerInfo() {
  txt_gold->SetNumber(PlayerInfoManager::Instance().GetShownGold());
  _ladder->RefreshCards();
}

Task<> ResultScreen::FlyScoreAni(int score) {
  co_await Delay(kFlyDelay);
  // Kept in a field and not a local, so that OnHide can reach it in mid-flight.
  _flyingScore = ResManager::Instance().Spawn(GameResultConfig::GameScorePrefab, go_effect);
  _flyingScore->SetWorldPosition(_ladder->ScorePosition());
  _flyingScore->FindFirst<Text>()->SetNumber(score);
  _flyingScore->Move(_levelBar->FlyPoint(), kFlyTime).SetEase(Ease::InCubic);
  _flyingScore->Scale(1, kFlyTime).From(kFlyFromScale).SetEase(Ease::Linear);
  _levelBar->Flash(kFlashDelay);
  co_await Delay(kFlyTime);
  PutAwayFlyingScore();
}

void ResultScreen::PutAwayFlyingScore() {
  if (!_flyingScore) return;
  // Emptying the field in the same step keeps a second call, such as OnHide after a finished
  // flight, from pushing the object to the pool twice.
  PoolManager::Instance().PushObject(GameResultConfig::GameScorePrefab, std::exchange(_flyingScore, {}));
}

Task<> ResultScreen::ShowScoreComplete() {
  img_play->SetActive(true);
  img_play->Scale(1, kButtonPopTime).From(0);
  // The pop takes 300 ms and this wait 200 ms, so the step ends while the button is still growing.
  co_await Delay(kAfterButton);
}

Task<> ResultScreen::OnBtnHome() {
  co_await SceneManager::Instance().GoHome();
  OnHideSelf();
}

}  // namespace tavinore
