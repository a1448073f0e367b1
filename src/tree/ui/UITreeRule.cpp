/*
 * Shows the rules one page at a time. The arrows, the dots and OnShow all go through ShowRule, the
 * one place that changes _index, and it redraws the picture, text, arrows and dots to match.
 */
#include "tree/ui/UITreeRule.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/language/LanguageManager.h"
#include "framework/ui/ViewExtensions.h"
#include "tree/ui/TreeConfig.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100123;
// The pages' texts have consecutive ids, so pages 0 to 2 use 100124 to 100126.
constexpr int kFirstPageText = 100124;
// Counted from 0. A further page needs its own dot under go_btns, its picture and the next text
// id.
constexpr int kLastPage = 2;
constexpr Seconds kPageFade = 200ms;
constexpr float kPageFadeFrom = 0.3F;

}  // namespace

UITreeRule::UITreeRule()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Tree/TreeRule/UI/TreeRuleView.prefab") {}

void UITreeRule::InitFindChildren() {
  Bind(btn_close, "root/@btn_close");
  Bind(txt_title, "root/@txt_title");
  Bind(txt_content, "root/@txt_content");
  Bind(img_icon, "root/@img_icon");
  Bind(go_btns, "root/@go_btns");
  Bind(btn_next, "root/@btn_next");
  Bind(btn_previous, "root/@btn_previous");
}

void UITreeRule::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  GuiExtension::AddClickEvent(btn_previous, [this] { ShowRule(_index - 1); });
  GuiExtension::AddClickEvent(btn_next, [this] { ShowRule(_index + 1); });
  for (int page = 0; page <= kLastPage; ++page) {
    // The page is captured by value, so each dot keeps its own number after the loop has moved on.
    GuiExtension::AddClickEvent(go_btns->Child(page), [this, page] { ShowRule(page); });
  }
}

void UITreeRule::OnShow() {
  ShowRule(0);
}

void UITreeRule::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_content->SetText(Localized(kFirstPageText + _index));
}

void UITreeRule::ShowRule(int index) {
  // Keeps a step past either end on the nearest page: -1 becomes 0 and 3 becomes 2.
  _index = std::clamp(index, 0, kLastPage);
  img_icon->SetNativeSprite(
      fmt::format("Assets/AssetPackage/Game/Tree/TreeRule/Image/zs_wf{0}.png", _index + 1));
  img_icon->Fade(1, kPageFade).From(kPageFadeFrom);
  // The text depends on _index, so this has to follow its change.
  RefreshText();
  btn_previous->SetActive(_index != 0);
  btn_next->SetActive(_index != kLastPage);
  for (int page = 0; page <= kLastPage; ++page) {
    const Ref<Image> dot = go_btns->Child(page).As<Image>();
    // The dot of the open page takes no taps, so the page cannot be reopened and faded in again
    // from it.
    dot->SetInteractable(page != _index);
    dot->SetNativeSprite(page == _index ? TreeConfig::Rule_Selected : TreeConfig::Rule_NoSelected);
  }
}

}  // namespace tavinore
