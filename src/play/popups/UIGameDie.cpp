/*
 * Offers a revive against a countdown when the player is stuck. AniIn, InitLayer and StartTimer
 * follow one another: the title flies up, the rank bar is borrowed from the board, and then the
 * clock and the buttons start. A card or a rewarded ad leads to Revive; the close button and the
 * end of the countdown both lead to OnBtnClose. Either way an event tells the game the outcome,
 * and the dialog hides itself.
 */
#include "play/popups/UIGameDie.h"

#include "app/GameEvents.h"
#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "framework/TimerManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/ViewExtensions.h"
#include "play/board/BoardScreen.h"
#include "services/props/PropManager.h"

namespace tavinore {
namespace {

constexpr int kStuckText = 100266;
constexpr int kOfferText = 100023;
constexpr int kTipText = 100024;
constexpr int kCloseText = 100244;

constexpr int kCountdownSeconds = 6;
constexpr const char* kTimerName = "startTime";
constexpr float kCountdownPitch = 0.5F;

constexpr float kTitleStartY = -200;
constexpr float kTitleEndY = 360;
constexpr float kUnderlineHeight = 3;
constexpr float kTitleStampScale = 2;
constexpr float kShrunken = 0.9F;
constexpr float kSwollen = 1.1F;
constexpr float kTickScale = 1.3F;
constexpr Seconds kTitleStamp = 300ms;
constexpr Seconds kTitleRest = 500ms;
constexpr Seconds kTitleFlight = 1s;
constexpr Seconds kBeat = 200ms;
constexpr Seconds kButtonDelay = 500ms;
constexpr Seconds kButtonPulse = 1s;
constexpr Seconds kCloseDelay = 2s;

constexpr PressButton::Look kReviveButton{"Assets/AssetPackage/Game/GameDie/Image/fh_anniu_1.png",
                                          "Assets/AssetPackage/Game/GameDie/Image/fh_anniu_2.png"};

int HeldCards() {
  return PropManager::Instance().GetPropCnt(PropId::BooomPropId);
}

}  // namespace

UIGameDie::UIGameDie() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/GameDie/UI/GameDieView.prefab") {
  NeedAnimationIn = false;
}

void UIGameDie::InitFindChildren() {
  Bind(go_title, "root/@go_title");
  Bind(txt_title, "root/@go_title/@txt_title");
  Bind(go_other, "root/@go_other");
  Bind(go_die, "root/@go_die");
  Bind(img_process, "root/@go_die/@img_process");
  Bind(txt_num, "root/@go_die/@txt_num");
  Bind(txt_tip, "root/@txt_tip");
  Bind(img_video, "root/@img_video");
  Bind(go_video, "root/@img_video/@go_video");
  Bind(txt_yes, "root/@img_video/@txt_yes");
  Bind(img_dot, "root/@img_video/@img_dot");
  Bind(txt_booomCnt, "root/@img_video/@txt_booomCnt");
  Bind(img_ad, "root/@img_video/@img_ad");
  Bind(txt_close, "root/@txt_close");
  Bind(tran_line, "root/@txt_close/@tran_line");
}

void UIGameDie::OnInit() {
  _video.Bind(img_video, go_video, kReviveButton, [this] { OnBtnVideo(); });
  GuiExtension::AddClickEvent(txt_close, [this] { OnBtnClose(); });
}

void UIGameDie::OnShow() {
  // The opening runs as a task bound to the time on show, so its later steps do not reach a hidden
  // dialog.
  RunWhileShown(AniIn());
}

void UIGameDie::RefreshText() {
  // Uses the text last given to SetTitle, so a refresh after the title has changed does not bring
  // the first one back.
  txt_title->SetText(Localized(_titleText));
  txt_tip->SetText(Localized(kTipText));
  txt_yes->SetText(Localized(CommonText::kContinue));
  txt_close->SetText(Localized(kCloseText));
}

void UIGameDie::OnHide() {
  // Without this the countdown would go on after a revive and end the game through OnBtnClose.
  TimerManager::Instance().Remove(kTimerName);
  // The sound was started as a loop and does not end by itself.
  AudioManager::Instance().StopEffect(MusicConfig::Audio_TimeOut);
  _video.Cancel();
  ShowRankRoot(true);
  // The button's pulse repeats forever, and others may still be waiting on a delay or a callback.
  Root()->Walk([](Node& node) { node.KillTweens(); });
}

Task<> UIGameDie::AniIn() {
  _time = kCountdownSeconds;
  // Takes the first step at once, so the number on show is 5 when the clock starts. Ticks after 1
  // to 5 s show 4 down to 0, and the one after 6 s closes the dialog, just as the ring runs empty.
  OnUpdateTime();
  SetTitle(kStuckText);
  go_other->SetActive(false);
  txt_title->SetLocalScale(1);
  go_title->SetLocalPosition({0, kTitleStartY});
  go_title->Scale(1, kTitleStamp).From(kTitleStampScale).SetEase(Ease::Linear);
  // The stamp takes 300 ms, which leaves the title at rest for 200 ms before it flies.
  co_await Delay(kTitleRest);

  go_title->MoveLocalY(kTitleEndY, kTitleFlight).SetEase(Ease::InBack);
  co_await Delay(kTitleFlight);

  // The text changes at the height of the swell, 200 ms later, while InitLayer is already running.
  txt_title->Scale(kSwollen, kBeat).OnComplete([this] {
    txt_title->Scale(1, kBeat);
    SetTitle(kOfferText);
  });
  co_await InitLayer();
}

Task<> UIGameDie::InitLayer() {
  co_await Delay(kBeat);
  ShowRankRoot(false);
  co_await Delay(kBeat);

  const int cards = HeldCards();
  go_other->SetActive(true);
  txt_booomCnt->SetNumber(cards);
  // The dot with the number of cards and the ad sign exclude each other, and show how the revive
  // will be paid for.
  img_dot->SetActive(cards > 0);
  img_ad->SetActive(cards <= 0);
  // Both buttons stay hidden until StartTimer brings them in, so an early tap cannot hit them.
  img_video->SetActive(false);
  txt_close->SetActive(false);
  co_await StartTimer();
}

Task<> UIGameDie::StartTimer() {
  img_process->SetFillAmount(1);
  go_die->Scale(1, kBeat).From(kShrunken).SetEase(Ease::Linear);
  // The countdown waits until the dial has grown to full size.
  co_await Delay(kBeat);

  // All three run on the game's clock, which stands still under the ad that pays for the revive.
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_TimeOut, /*loop=*/true, kCountdownPitch);
  img_process->Fill(0, Seconds(kCountdownSeconds)).SetEase(Ease::Linear);
  TimerManager::Instance().Add(kTimerName, 1s, [this] { OnUpdateTime(); }, TimerManager::kRepeat);
  co_await Delay(kButtonDelay);

  img_video->SetActive(true);
  img_video->Scale(kSwollen, kButtonPulse)
      .From(kShrunken)
      .SetEase(Ease::Linear)
      .SetLoops(kForever, LoopType::Yoyo);
  // The line under the text follows the width of the translated words.
  tran_line->SetSize({txt_close->PreferredWidth(), kUnderlineHeight});
  // The way out appears 2 s after the revive button, about 2.5 s into the countdown. It becomes
  // active as its growth starts from 0, so it does not flash up at full size.
  txt_close->Scale(1, kBeat).From(0).SetDelay(kCloseDelay).OnStart([this] { txt_close->SetActive(true); });
}

void UIGameDie::SetTitle(int textId) {
  _titleText = textId;
  txt_title->SetText(Localized(textId));
}

void UIGameDie::OnUpdateTime() {
  // Running out of time counts as closing the dialog.
  if (--_time < 0) {
    OnBtnClose();
    return;
  }
  txt_num->SetNumber(_time);
  txt_num->Scale(1, kBeat).From(kTickScale);
}

void UIGameDie::ShowRankRoot(bool show) {
  // The bar goes back to the screen that lent it, even if that one has been hidden first.
  BoardScreen* screen = show ? std::exchange(_rankOwner, nullptr) : BoardScreen::Shown();
  // On return there is no owner if the dialog was hidden before it had borrowed the bar, or if the
  // bar has gone back already. A screen of another mode is left alone.
  if (!screen || screen->Mode() != _gameMode) return;
  // Remembered when borrowing, as the screen on show may be a different one by the time of the
  // return.
  if (!show) _rankOwner = screen;
  screen->ShowRankRootInGame(show, Root());
}

void UIGameDie::OnBtnVideo() {
  if (HeldCards() > 0) {
    // A held card is spent before an ad is considered. If the spending fails, the dialog stays
    // open and the clock runs on.
    if (PropManager::Instance().UseProp(PropId::BooomPropId, 1)) Revive(false);
    return;
  }
  _video.Watch([this](AdOutcome outcome) {
    // Other outcomes of the ad change nothing here, and the player can try again while time is
    // left.
    if (outcome == AdOutcome::Rewarded) Revive(true);
  });
}

void UIGameDie::OnBtnClose() {
  EventManager::Instance().DispatchEvent(Events::Game_End);
  OnHideSelf();
}

void UIGameDie::Revive(bool video) {
  // Counted before the event goes out, so that its listeners find the revive in the record. The
  // argument tells an ad, true, from a card, false.
  if (BoardScreen* screen = BoardScreen::Shown()) screen->Logic().CountRevive(video);
  EventManager::Instance().DispatchEvent(Events::Game_Revive);
  OnHideSelf();
}

}  // namespace tavinore
