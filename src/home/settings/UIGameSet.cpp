/*
 * Wires up the settings dialog: its switches, a close button and three buttons that lead
 * elsewhere. OnInit attaches the handlers once the nodes are bound, OnShow brings the switches up
 * to date, and RefreshText fills in the localized labels. Language and privacy leave this dialog
 * open, while exit hides it after showing the next one.
 */
#include "home/settings/UIGameSet.h"

#include "app/config/AppConfig.h"
#include "app/language/LanguageManager.h"
#include "app/language/UILanguage.h"
#include "app/ui/PressButton.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/dialogs/UIExit.h"
#include "platform/device/Device.h"

namespace tavinore {

namespace {

constexpr int kTitleText = 100040;
constexpr int kPrivacyText = 100041;
constexpr int kLanguageText = 100071;

constexpr PressButton::Look kExitButton{SetConfig::Btn_Enable, SetConfig::Btn_UnEnable, SetConfig::kSink};

}  // namespace

UIGameSet::UIGameSet() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Set/UI/GameSetView.prefab") {}

void UIGameSet::InitFindChildren() {
  Bind(txt_title, "root/@txt_title");
  Bind(btn_close, "root/@btn_close");
  Bind(img_exitBtn, "root/@img_exitBtn");
  Bind(img_exit, "root/@img_exitBtn/@img_exit");
  Bind(img_language, "root/@img_language");
  Bind(go_language, "root/@img_language/@go_language");
  Bind(txt_language, "root/@img_language/@go_language/@txt_language");
  Bind(img_privacy, "root/@img_privacy");
  Bind(go_privacy, "root/@img_privacy/@go_privacy");
  Bind(txt_privacy, "root/@img_privacy/@go_privacy/@txt_privacy");
}

void UIGameSet::OnInit() {
  // The switches are built from the view's root, so they are held in an optional and made here and
  // not in the constructor. OnShow uses them without a check and relies on this having run.
  _switches.emplace(Root());
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  PressButton::Bind(img_exitBtn, img_exit, kExitButton, [this] { OnBtnExit(); });
  PressButton::Bind(img_language, go_language, PressButton::kGreen,
                    [] { UIManager::Instance().ShowUI<UILanguage>(); });
  // The address is asked for at the tap and not when the button is bound.
  PressButton::Bind(img_privacy, go_privacy, PressButton::kYellow,
                    [] { Device::OpenUrl(AppConfig::PrivacyUrl()); });
}

void UIGameSet::OnShow() {
  _switches->UpdateBtns();
}

void UIGameSet::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_language->SetText(Localized(kLanguageText));
  txt_privacy->SetText(Localized(kPrivacyText));
}

Task<> UIGameSet::OnBtnExit() {
  // The await keeps this dialog up until ShowUI has finished; only then is it hidden.
  co_await UIManager::Instance().ShowUI<UIExit>();
  OnHideSelf();
}

}  // namespace tavinore
