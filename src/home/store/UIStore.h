#pragma once

#include <vector>

#include "app/config/SystemConfig.h"
#include "app/ui/ListSource.h"
#include "framework/ui/CompBase.h"
#include "framework/ui/UIBase.h"
#include "platform/ui/Text.h"

namespace tavinore {

// One offer on the store page.
class UIStoreItem : public CompBase {
 public:
  explicit UIStoreItem(Ref<Node> root);

  void SetData(const gameconf::StoreConfDefine& conf);

 private:
  Ref<Text> txt_freeGold = Find<Text>("@go_freeGold/@txt_freeGold");
  Ref<Text> txt_freeCost = Find<Text>("@go_freeGold/@img_free/@txt_freeCost");
  Ref<Text> txt_free = Find<Text>("@go_freeGold/@img_video/@go_video/@txt_free");
};

using ScrollerStore = ListSource<UIStoreItem>;

// The store tab's page. It offers free gold once more as the player leaves it for another page of home; asked
// for while there is no bottom menu, it goes at once, so that only this offer appears.
class UIStore : public UIBase {
 public:
  UIStore();

  void Back() override;

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void RefreshText() override;

  void UpdateList();
  void UpdateGold();
  void MoveIn();

  Ref<Text> txt_gold;
  Ref<Text> txt_title;
  Ref<Text> txt_greeting;
  Ref<ScrollList> es_store;
  Ref<Node> go_item;
  Ref<Node> btn_set;

  ScrollerStore _scroll;
  std::vector<const gameconf::StoreConfDefine*> storeList;
};

}  // namespace tavinore
