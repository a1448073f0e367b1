#pragma once

#include <span>

#include "app/config/SystemConfig.h"
#include "framework/ui/CompBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// One place on a shelf: a trophy with its date, or the place kept for it.
class UICollectSubItem final : public CompBase {
 public:
  using CompBase::CompBase;

  void SetData(const gameconf::CollectConfDefine& row);

 private:
  Ref<Node> go_empty = Find("@go_empty");
  Ref<Node> go_item = Find("@go_item");
  Ref<Image> img_icon = Find<Image>("@img_icon");
  Ref<Node> go_time = Find("@go_time");
  Ref<Text> txt_time = Find<Text>("@txt_time");
};

// One shelf of the collection.
class UICollectItem final : public CompBase {
 public:
  using CompBase::CompBase;

  // Shows as many of the rows as it has places.
  void SetData(std::span<const gameconf::CollectConfDefine> rows);

 private:
  Ref<Node> img_bg = Find("@img_bg");
};

}  // namespace tavinore
