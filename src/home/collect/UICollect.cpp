/*
 * Shows the collection as two tabs over one scrolling list. ShowTab is the centre: it remembers
 * the tab, has UpdateList rebuild the rows, and redraws both tab buttons. The list holds no data
 * of its own; its callbacks, attached once in OnInit, read _rows whenever a shelf is needed. A
 * change to _rows therefore has to be followed by a reload.
 */
#include "home/collect/UICollect.h"

#include <algorithm>

#include "app/config/ConfigManager.h"
#include "app/language/LanguageManager.h"
#include "framework/ui/ViewExtensions.h"
#include "home/collect/CollectManager.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100133;
constexpr int kOrchardText = 100134;
constexpr int kCupText = 100135;

// Must not exceed the places on a shelf in the prefab: a shelf drops the rows it has no place for,
// and the next shelf starts three rows further on.
constexpr int kItemsPerCell = 3;
constexpr float kCellHeight = 300;

void DrawTab(const Ref<Image>& button, const Ref<Text>& label, bool shown) {
  // The tab on show can't be pressed, so its button is disabled while the other is enabled.
  button->SetInteractable(!shown);
  button->SetNativeSprite(shown ? "Assets/AssetPackage/Game/Collect/Image/sj_bq1.png"
                                : "Assets/AssetPackage/Game/Collect/Image/sj_bq2.png");
  label->SetOutlineEnabled(shown);
  label->SetColor(Color::Parse(shown ? "#FAF0AC" : "#552013"));
}

}  // namespace

UICollect::UICollect() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Collect/UI/CollectView.prefab") {
  NeedAnimationIn = false;
}

void UICollect::InitFindChildren() {
  Bind(txt_title, "@txt_title");
  Bind(btn_orchard, "@btn_orchard");
  Bind(txt_orchard, "@txt_orchard");
  Bind(btn_cup, "@btn_cup");
  Bind(txt_cup, "@txt_cup");
  Bind(btn_close, "@btn_close");
  Bind(es_collect, "@es_collect");
  Bind(go_item, "@es_collect/@go_item");
}

void UICollect::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  GuiExtension::AddClickEvent(btn_orchard, [this] { OnBtnTab(CollectLayerType::Orchard); });
  GuiExtension::AddClickEvent(btn_cup, [this] { OnBtnTab(CollectLayerType::Cup); });
  _scrollCollect.Attach(
      es_collect, go_item,
      {.count = [this] { return (static_cast<int>(_rows.size()) + kItemsPerCell - 1) / kItemsPerCell; },
       .size = [](int) { return kCellHeight; },
       .fill =
           [this](UICollectItem& cell, int index) {
             // Shelf 2 starts at row 6. The span runs on to the end of the rows, and the shelf
             // takes only what fits.
             cell.SetData(std::span(_rows).subspan(static_cast<std::size_t>(index) * kItemsPerCell));
           }});
}

void UICollect::OnShow() {
  // Calls ShowTab directly, because _type starts as Orchard and OnBtnTab would then leave the list
  // unfilled.
  ShowTab(CollectLayerType::Orchard);
}

void UICollect::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
  txt_orchard->SetText(Localized(kOrchardText));
  txt_cup->SetText(Localized(kCupText));
}

void UICollect::OnBtnTab(CollectLayerType type) {
  if (type != _type) ShowTab(type);
}

void UICollect::ShowTab(CollectLayerType type) {
  _type = type;
  UpdateList(type);
  DrawTab(btn_orchard, txt_orchard, type == CollectLayerType::Orchard);
  DrawTab(btn_cup, txt_cup, type == CollectLayerType::Cup);
}

void UICollect::UpdateList(CollectLayerType type) {
  _rows.clear();
  for (const auto* row : ConfigManager::Instance().GetCollectListByType(static_cast<int>(type))) {
    // A copy, so that marking ownership leaves the configuration table untouched.
    _rows.push_back(*row);
    _rows.back().exist = CollectManager::Instance().ExistCollectById(row->collectId) ? 1 : 0;
  }
  // Owned rows have the key -1 and sort before the others at 0, then by id: owned 5 and 9 with
  // missing 3 come out as 5, 9, 3.
  std::ranges::sort(_rows, {}, [](const auto& row) { return std::pair(-row.exist, row.collectId); });
  es_collect->Reload();
}

}  // namespace tavinore
