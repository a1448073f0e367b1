#pragma once

#include <functional>

#include "framework/ui/CompBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// One card of the hand on offer: its emblem, its name and what it does.
class UIMagicCardItem : public CompBase {
 public:
  UIMagicCardItem(Ref<Node> root, std::function<void()> onTap);

  // Deals the card face down; it turns over by itself.
  void InitData(int cardId);
  void RefreshText();
  void RefreshSelected(bool selected);

 private:
  int _cardId = 0;

  Ref<Skeleton> sp_deal = Find<Skeleton>("@sp_deal");
  Ref<Skeleton> sp_mark = Find<Skeleton>("@sp_mark");
  Ref<Image> btn_card = Find<Image>("@btn_card");
  Ref<Image> img_icon = Find<Image>("@btn_card/@img_icon");
  Ref<Text> txt_title = Find<Text>("@btn_card/@txt_title");
  Ref<Text> txt_desc = Find<Text>("@btn_card/@txt_desc");
};

}  // namespace tavinore
