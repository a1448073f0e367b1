#pragma once

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "framework/ui/CompBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// One entry of an award: its icon over its count.
class UIAwardItem : public CompBase {
 public:
  using CompBase::CompBase;

  // Replaces the children of `row` by a cell for each item, and scales the row so that they fill its width.
  static void FillRow(const Ref<Node>& row, const std::vector<AwardItem>& items);
  // Empty for an id that is neither gold, a prop nor a collection item.
  static std::string IconPath(const AwardItem& item);

  void SetData(const AwardItem& item);

 private:
  Ref<Image> img_icon = Find<Image>("@img_icon");
  Ref<Text> txt_num = Find<Text>("@txt_num");
};

}  // namespace tavinore
