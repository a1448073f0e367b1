/*
 * Declares the collection dialog and the tabs it can show. The chosen tab decides which rows are
 * copied into the dialog, and the list source turns those rows into shelves on demand.
 */
#pragma once

#include <vector>

#include "app/config/SystemConfig.h"
#include "app/ui/ListSource.h"
#include "framework/ui/UIBase.h"
#include "home/collect/UICollectItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The numbers matter: they are passed to the configuration manager as the type of the items to
// list, so Cup is 2.
enum class CollectLayerType { Orchard = 1, Cup };

using ScrollerCollect = ListSource<UICollectItem>;

// The showcase: every item of one tab on shelves of three, the owned ones first.
class UICollect : public UIBase {
 public:
  UICollect();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void OnBtnTab(CollectLayerType type);
  void ShowTab(CollectLayerType type);
  void UpdateList(CollectLayerType type);

  CollectLayerType _type = CollectLayerType::Orchard;
  // The current tab's rows in display order, with `exist` filled in from the player's collection.
  std::vector<gameconf::CollectConfDefine> _rows;
  ScrollerCollect _scrollCollect;

  Ref<Text> txt_title;
  Ref<Image> btn_orchard;
  Ref<Text> txt_orchard;
  Ref<Image> btn_cup;
  Ref<Text> txt_cup;
  Ref<Node> btn_close;
  Ref<ScrollList> es_collect;
  Ref<Node> go_item;
};

}  // namespace tavinore
