/*
 * Fills a scrolling list with one row for each Language value and applies the one that is clicked.
 * The row index is the enum value all the way: the list passes it to SetData, the click passes it
 * to OnBtnSelect, and LanguageManager receives it as a Language. The current language is not kept
 * here but read from LanguageManager at each fill, so a refill is enough to move the highlight.
 */
#include "app/language/UILanguage.h"

#include <fmt/core.h>

#include "app/language/LanguageManager.h"
#include "framework/ui/ViewExtensions.h"

namespace tavinore {

namespace {

constexpr int kLanguageNameText = 100001;
constexpr int kTitleText = 100003;
// The height given to the list for every row. The ground of the current row is 130 high and
// exceeds it by 15, while the others, at 104, stay below it.
constexpr float kRowHeight = 115;

struct RowLook {
  std::string_view ground;
  Vec2 size;
  std::string_view button;
  std::string_view nameColor;
};

constexpr RowLook kCurrentRow{
    LanguageConfig::LanguageSelectedBg, {585, 130}, LanguageConfig::LanguageSelectedBtnBg, "#952A01"};
constexpr RowLook kOtherRow{
    LanguageConfig::LanguageNotSelectedBg, {560, 104}, LanguageConfig::LanguageNotSelectedBtnBg, "#922C00"};

}  // namespace

void UILanguageItem::SetData(int index, std::function<void()> onSelect) {
  const LanguageManager& languages = LanguageManager::Instance();
  const auto language = static_cast<Language>(index);
  const bool current = language == languages.LanguageId();
  const RowLook& look = current ? kCurrentRow : kOtherRow;

  img_bg->SetSprite(look.ground);
  img_bg->SetSize(look.size);
  GuiExtension::AddClickEvent(img_bg, std::move(onSelect));
  // The current row takes no clicks, so choosing it again does not send the event or save once
  // more.
  img_bg->SetInteractable(!current);
  img_btn->SetNativeSprite(look.button);
  img_selected->SetActive(current);
  // The icon files count from 1 and the enum from 0: ArAE, at index 0, takes icon_1.png, and MAS,
  // at 19, takes icon_20.png.
  img_icon->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/Language/Image/icon_{0}.png", index + 1));
  txt_name->SetColor(Color::Parse(look.nameColor));
  // One text id serves all rows, because each row looks it up in its own language and not in the
  // current one.
  txt_name->SetText(languages.GetLanguageTextByIdWithLanguage(kLanguageNameText, language));
}

UILanguage::UILanguage()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Language/UI/LanguageView.prefab") {}

void UILanguage::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(txt_title, "root/@txt_title");
  Bind(btn_close, "root/@btn_close");
  Bind(es_language, "root/@es_language");
  Bind(go_item, "root/@es_language/Viewport/@go_item");
}

void UILanguage::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  _scrollerLanguage.Attach(
      es_language, go_item,
      {
          .count = [] { return kLanguageCount; },
          .size = [](int) { return kRowHeight; },
          .fill = [this](UILanguageItem& row,
                         int index) { row.SetData(index, [this, index] { OnBtnSelect(index); }); },
      });
}

void UILanguage::OnShow() {
  // Filled again before the jump, so that the highlight fits a language that was changed while the
  // screen was hidden.
  es_language->Reload();
  es_language->JumpTo(static_cast<int>(LanguageManager::Instance().LanguageId()));
}

void UILanguage::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
}

void UILanguage::OnBtnSelect(int index) {
  LanguageManager::Instance().SetLanguageId(static_cast<Language>(index));
  // Comes after the change, since SetData asks LanguageManager which row is current. Both the old
  // and the new row need their look replaced.
  es_language->RefreshActive();
}

}  // namespace tavinore
