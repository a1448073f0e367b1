/*
 * Runs the dialog that confirms leaving the game. Both the ok button and the back key end in
 * Host::Quit, while the other two buttons merely hide the dialog. OnInit wires the buttons that
 * InitFindChildren has bound, and RefreshText fills in the words.
 */
#include "home/dialogs/UIExit.h"

#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "framework/ui/ViewExtensions.h"
#include "platform/host/Host.h"

namespace tavinore {

namespace {

constexpr int kLeaveText = 100025;
constexpr int kTitleText = 100045;
constexpr int kStayText = 100046;
constexpr int kContentText = 100047;

}  // namespace

UIExit::UIExit() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Exit/UI/ExitView.prefab") {}

void UIExit::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(txt_content, "root/@txt_content");
  Bind(img_ok, "root/@img_ok");
  Bind(txt_ok_text, "root/@img_ok/@txt_ok_text");
  Bind(img_no, "root/@img_no");
  Bind(txt_no_text, "root/@img_no/@txt_no_text");
  Bind(btn_close, "root/@btn_close");
}

void UIExit::OnInit() {
  NeedAnimationIn = false;
  // Here ok means leave and carries kLeaveText; the button for no keeps the player in the game.
  // Swapping the labels alone would reverse what the player is told.
  PressButton::Bind(img_ok, txt_ok_text, PressButton::kYellowSmall, Host::Quit);
  PressButton::Bind(img_no, txt_no_text, PressButton::kGreenSmall, [this] { OnHideSelf(); });
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
}

void UIExit::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_content->SetText(Localized(kContentText));
  txt_ok_text->SetText(Localized(kLeaveText));
  txt_no_text->SetText(Localized(kStayText));
}

// Overrides the base class so that back doesn't act like the close button.
void UIExit::Back() {
  Host::Quit();
}

}  // namespace tavinore
