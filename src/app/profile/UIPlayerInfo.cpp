/*
 * Lets the player prepare an avatar and a name, and hands both to PlayerInfoManager on
 * confirmation. _selectId carries the unconfirmed avatar: a click on an unlocked one changes it,
 * the grid and the large picture follow, and OnBtnOk reads it. Each showing starts again from the
 * stored profile, so closing the screen drops a pending choice. The grid takes its avatars from
 * the configuration and their locks from the player's level.
 */
#include "app/profile/UIPlayerInfo.h"

#include "app/config/ConfigManager.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/ui/PressButton.h"
#include "app/ui/QuickUIManager.h"
#include "app/utils/StringUtils.h"
#include "framework/ui/ViewExtensions.h"
#include "platform/core/Utf8.h"
#include "services/effects/EffectHelperManager.h"
#include "services/level/LevelManager.h"

namespace tavinore {

namespace {

constexpr int kTipText = 100107;
constexpr int kLoginText = 100108;
constexpr int kLockedText = 100242;
constexpr int kTitleText = 112001;
constexpr int kNamePlaceholderText = 112002;

constexpr float kRowHeight = 120;
constexpr int kMaxNameWidth = 16;

// An avatar opens on reaching its level: with a level of 5 in the table, it is locked at 4 and
// free at 5.
bool IsLocked(const gameconf::HeadConfDefine& head) {
  return LevelManager::Instance().GetNowLevel() < head.level;
}

// Measures the name as it would be with the typed character added, and a width of exactly
// kMaxNameWidth still fits. The character is encoded first because the name is kept as UTF-8.
bool FitsInName(const std::string& name, char32_t typed) {
  return StringUtils::GetStringLength(name + Utf8::Encode(std::u32string(1, typed))) <= kMaxNameWidth;
}

}  // namespace

void UIHeadItem::DealSecondLine(int rowIndex, int selected, const std::function<void(int id)>& onBtnHead) {
  for (int k = 0; k < go_objs->ChildCount(); ++k) {
    // Ids run from 1 through the rows from left to right: in row 2 the child at k = 3 has 2 * 4 +
    // 3 + 1 = 12.
    const int id = rowIndex * kHeadsPerRow + k + 1;
    const gameconf::HeadConfDefine* head = ConfigManager::Instance().GetHeadConfById(id);
    const Ref<Image> button = go_objs->Child(k).As<Image>();
    // A place without an avatar in the table is hidden, and its row must not be read further.
    button->SetActive(head != nullptr);
    if (!head) continue;

    // Captures a copy of the callback, since the click comes long after this call and its
    // reference have ended. Locked avatars get the handler too, because OnBtnHead answers them
    // with the level they need.
    GuiExtension::AddClickEvent(button, [onBtnHead, id] { onBtnHead(id); });
    button->SetNativeSprite("Assets/AssetPackage/Game/PlayerInfo/Image/" + head->icon);
    button->Find("selected")->SetActive(id == selected);
    button->Find("lock")->SetActive(IsLocked(*head));
    EffectHelperManager::SetImgGray(button, IsLocked(*head));
  }
}

UIPlayerInfo::UIPlayerInfo()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/PlayerInfo/UI/PlayerInfoView.prefab") {}

void UIPlayerInfo::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(btn_close, "root/@btn_close");
  Bind(txt_title, "root/@txt_title");
  Bind(img_head, "root/frame/@img_head");
  Bind(txt_tip, "root/bg/@txt_tip");
  Bind(btn_facebook, "root/@btn_facebook");
  Bind(txt_login, "root/@btn_facebook/@txt_login");
  Bind(input_name, "root/@input_name");
  Bind(img_edit, "root/@input_name/@img_edit");
  Bind(es_head, "root/@es_head");
  Bind(go_item, "root/@es_head/@go_item");
  Bind(img_ok, "root/@img_ok");
  Bind(txt_ok, "root/@img_ok/@txt_ok");
}

void UIPlayerInfo::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  GuiExtension::AddClickEvent(btn_facebook, [] {});
  PressButton::Bind(img_ok, txt_ok, PressButton::kGreen, [this] { OnBtnOk(); });
  // Installed before OnShow puts a name into the field.
  input_name->SetValidator(FitsInName);

  const auto heads = static_cast<int>(ConfigManager::Instance().GetHeadConf().size());
  _scrollerHeadItem.Attach(es_head, go_item,
                           {
                               .count = [heads] { return heads / UIHeadItem::kHeadsPerRow; },
                               .size = [](int) { return kRowHeight; },
                               .fill =
                                   [this](UIHeadItem& row, int index) {
                                     // Reads _selectId at the time of the fill and not at the time
                                     // of attaching, so a later refresh shows the present choice.
                                     row.DealSecondLine(index, _selectId, [this](int id) { OnBtnHead(id); });
                                   },
                           });
  // Runs before any avatar is selected, with _selectId still 0, which matches no id. The refresh
  // in ShowPlayerInfo then marks the right one.
  es_head->Reload();
}

void UIPlayerInfo::OnShow() {
  ShowPlayerInfo(PlayerInfoManager::Instance().GetHead());
  // Takes the stored name and not GetShownName, so that a player without a name sees the
  // placeholder. Otherwise confirming would store the default name as their own and fix it in one
  // language.
  input_name->SetText(PlayerInfoManager::Instance().GetName());
}

void UIPlayerInfo::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_tip->SetText(Localized(kTipText));
  txt_login->SetText(Localized(kLoginText));
  txt_ok->SetText(Localized(CommonText::kOk));
  input_name->SetPlaceholder(Localized(kNamePlaceholderText));
}

void UIPlayerInfo::ShowPlayerInfo(int headId) {
  // Set before the refresh, because the rows compare their ids with it while they are filled.
  _selectId = headId;
  es_head->RefreshActive();
  img_head->SetNativeSprite(HeadSpritePath(headId));
}

void UIPlayerInfo::OnBtnHead(int id) {
  // The profile accepts avatars up to kHeadCount only, even if the table has more.
  if (id > kHeadCount) return;
  // The id has a row in the table, since DealSecondLine gives a handler only to avatars it found
  // there.
  const gameconf::HeadConfDefine& head = *ConfigManager::Instance().GetHeadConfById(id);
  if (IsLocked(head)) {
    QuickUIManager::Instance().ShowTips(Localized(kLockedText, head.level));
  } else {
    ShowPlayerInfo(id);
  }
}

void UIPlayerInfo::OnBtnOk() {
  PlayerInfoManager::Instance().SelectedHead(_selectId);
  // An emptied field keeps the former name. The avatar is saved by its own call above, so a
  // confirmation with a name saves the profile twice.
  if (!input_name->GetText().empty()) PlayerInfoManager::Instance().UpdateName(input_name->GetText());
  OnHideSelf();
}

}  // namespace tavinore
