/*
 * Runs the pause dialog's buttons: going home, opening a leaderboard and starting the game over.
 * The mode is not stored here; the rank and replay buttons ask the shown BoardScreen at the moment
 * of the press. Both replay paths meet in ReplayUnderAd, which asks for the restart through
 * Game_Replay, hides the dialog and may then play an interstitial. A tree game replays only when
 * CheckSocket succeeds.
 */
#include "play/popups/UIGamePause.h"

#include "app/GameEvents.h"
#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/dialogs/UINoWeb.h"
#include "home/rank/UIGameRank.h"
#include "play/board/BoardScreen.h"
#include "services/ThirdManager.h"
#include "services/ads/Interstitial.h"
#include "services/ads/VideoManager.h"
#include "services/online/GameServiceManager.h"
#include "services/online/PointEnum.h"
#include "tree/ui/UITreeRank.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100048;
constexpr int kReplayText = 100050;

bool InTreeGame() {
  // With no screen shown this is false, so the buttons fall back to the normal game's leaderboard
  // and replay.
  const BoardScreen* screen = BoardScreen::Shown();
  return screen && screen->Mode() == GameMode::Tree;
}

void ShowGameRank() {
  // UIGameRank needs both conditions; if either fails, ShowRankUI takes its place.
  if (GameServiceManager::Instance().RankPower() && UIGameRank::CanStayOpen()) {
    UIManager::Instance().ShowUI<UIGameRank>();
  } else {
    GameServiceManager::Instance().ShowRankUI();
  }
}

void OnBtnRank() {
  if (InTreeGame()) {
    UIManager::Instance().ShowUI<UITreeRank>();
  } else {
    ShowGameRank();
  }
}

}  // namespace

UIGamePause::UIGamePause()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Set/UI/GamePauseView.prefab") {}

void UIGamePause::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(img_home, "root/@img_home");
  Bind(go_home, "root/@img_home/@go_home");
  Bind(txt_home, "root/@img_home/@txt_home");
  Bind(img_rank, "root/@img_rank");
  Bind(go_rank, "root/@img_rank/@go_rank");
  Bind(txt_rank, "root/@img_rank/@txt_rank");
  Bind(img_replay, "root/@img_replay");
  Bind(go_replay, "root/@img_replay/@go_replay");
  Bind(txt_replay, "root/@img_replay/@txt_replay");
  Bind(btn_close, "root/@btn_close");
}

void UIGamePause::OnInit() {
  // Built here because it needs the view's root. OnShow dereferences it, so OnInit must have run
  // first.
  _switches.emplace(Root());
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  PressButton::Bind(img_home, go_home, PressButton::kYellow, [this] { OnBtnHome(); });
  PressButton::Bind(img_rank, go_rank, PressButton::kYellow, OnBtnRank);
  PressButton::Bind(img_replay, go_replay, PressButton::kGreen, [this] { OnBtnReplay(); });
}

void UIGamePause::OnShow() {
  _switches->UpdateBtns();
}

void UIGamePause::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_rank->SetText(Localized(CommonText::kRank));
  txt_home->SetText(Localized(CommonText::kHome));
  txt_replay->SetText(Localized(kReplayText));
}

Task<> UIGamePause::OnBtnHome() {
  // The dialog stays up until GoHome has finished, and only then hides.
  co_await SceneManager::Instance().GoHome();
  OnHideSelf();
}

Task<> UIGamePause::OnBtnReplay() {
  return InTreeGame() ? ShowVideoReplayTree() : ShowVideoReplayNormal();
}

Task<> UIGamePause::ShowVideoReplayNormal() {
  return ReplayUnderAd({PointEnum::Ints_Drovi_Daily_Frist, PointEnum::Ints_Drovi_Repla_Times});
}

Task<> UIGamePause::ShowVideoReplayTree() {
  if (ThirdManager::Instance().CheckSocket()) {
    co_await ReplayUnderAd({PointEnum::Ints_Tree_Times});
  } else {
    // No Game_Replay is dispatched on this path; the dialog only gives way to UINoWeb.
    co_await UIManager::Instance().ShowUI<UINoWeb>();
    OnHideSelf();
  }
}

// The list is taken by value: ShowVideoReplayNormal passes a temporary and returns the task
// without awaiting it, so the coroutine must own its copy.
Task<> UIGamePause::ReplayUnderAd(std::vector<std::string_view> adEvents) {
  // Asked before Replay, so that nothing the restart changes can affect the answer.
  const bool adReady = VideoManager::Instance().CanInsertVideoPlay();
  // First, so that the new game is waiting under the ad.
  Replay();
  if (adReady) co_await ShowInterstitial(std::move(adEvents));
}

void UIGamePause::Replay() {
  EventManager::Instance().DispatchEvent(Events::Game_Replay);
  OnHideSelf();
}

}  // namespace tavinore
