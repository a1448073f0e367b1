/*
 * Tells the player that there is no connection and decides what follows. Both buttons lead to
 * OnBtnOk, which either goes home first or just hides the dialog, depending on the flag from
 * SetParams and on the network at that moment.
 */
#include "home/dialogs/UINoWeb.h"

#include "app/flow/SceneManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "framework/ui/ViewExtensions.h"
#include "services/ThirdManager.h"

namespace tavinore {

namespace {

constexpr int kTitleText = 100140;

}  // namespace

UINoWeb::UINoWeb() : UIBase(UILayer::Top, "Assets/AssetPackage/Game/NoWeb/UI/NoWebView.prefab") {}

void UINoWeb::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(txt_content, "root/@txt_content");
  Bind(img_ok, "root/@img_ok");
  Bind(txt_ok, "root/@img_ok/@txt_ok");
  Bind(btn_close, "root/@btn_close");
}

void UINoWeb::OnInit() {
  PressButton::Bind(img_ok, txt_ok, PressButton::kGreen, [this] { OnBtnOk(); });
  // Closing counts as confirming, so it is no way around the return home.
  GuiExtension::AddClickEvent(btn_close, [this] { OnBtnOk(); });
}

void UINoWeb::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_content->SetText(Localized(CommonText::kOffline));
  txt_ok->SetText(Localized(CommonText::kOk));
}

Task<> UINoWeb::OnBtnOk() {
  // The connection is tested again at the press: if it has come back, the game goes on. Otherwise
  // the dialog is hidden only once GoHome has finished.
  if (_inGame && !ThirdManager::Instance().CheckSocket()) co_await SceneManager::Instance().GoHome();
  OnHideSelf();
}

}  // namespace tavinore
