/*
 * Introduces the tree event with a countdown and a turning glow, and takes the player to the tree
 * if there is a connection. OnShow starts the glow and the timer, and OnHide must stop both, since
 * neither ends by itself.
 */
#include "tree/ui/UITreeTip.h"

#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/dialogs/UINoWeb.h"
#include "services/ThirdManager.h"
#include "tree/event/TreeManager.h"
#include "tree/ui/TreeCountdown.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100127;
constexpr int kContentText = 100128;
constexpr int kLaterText = 100129;

// Differs from the main tree screen's timer name, so removing one countdown leaves the other
// running.
constexpr const char* kTimer = "treeTip_ShowRemainTime";
constexpr Seconds kGlowTurn = 30s;

}  // namespace

UITreeTip::UITreeTip()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Tree/TreeTip/UI/TreeTipView.prefab") {}

void UITreeTip::InitFindChildren() {
  Bind(img_guang, "root/Image (1)/@img_guang");
  Bind(txt_title, "root/Image (1)/Image (1)/@txt_title");
  Bind(txt_time, "root/Image (1)/Image (1)/@txt_time");
  Bind(txt_content, "root/Image (1)/@txt_content");
  Bind(img_play, "root/@img_play");
  Bind(txt_play, "root/@img_play/@txt_play");
  Bind(txt_later, "root/@txt_later");
}

void UITreeTip::OnInit() {
  GuiExtension::AddClickEvent(txt_later, [this] { OnHideSelf(); });
  PressButton::Bind(img_play, txt_play, PressButton::kGreen, [this] { OnBtnPlay(); });
}

void UITreeTip::OnShow() {
  ShowGuang();
  // The first draw happens inside this call and can hide the screen at once, hence the check that
  // follows.
  TreeCountdown::Start(kTimer, txt_time, [this] { OnHideSelf(); });
  // A period that has not opened yet keeps its introduction for later.
  if (IsShown()) TreeManager::Instance().UpdatePop();
}

void UITreeTip::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_content->SetText(Localized(kContentText));
  txt_play->SetText(Localized(CommonText::kPlay));
  txt_later->SetText(Localized(kLaterText));
}

void UITreeTip::OnHide() {
  TimerManager::Instance().Remove(kTimer);
  // The rotation loops forever, and without this each new showing would add another on top of it.
  img_guang->KillTweens();
}

void UITreeTip::ShowGuang() {
  // Each loop goes on from where the last one ended, so the glow turns evenly at 12 degrees a
  // second.
  img_guang->RotateBy(-360, kGlowTurn).SetLoops(kForever, LoopType::Incremental);
}

Task<> UITreeTip::OnBtnPlay() {
  // Without a connection the player gets the notice instead, and this screen stays open for
  // another try.
  if (!ThirdManager::Instance().CheckSocket()) {
    co_await UIManager::Instance().ShowUI<UINoWeb>(false);
    co_return;
  }
  co_await SceneManager::Instance().HomeToTree();
  // Hidden only after the change of scene has finished, so the introduction covers it until then.
  OnHideSelf();
}

}  // namespace tavinore
