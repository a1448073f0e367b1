#pragma once

#include "framework/ui/CompBase.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// What the rows of the ranking lists share, over the row's background image: the place's colours, and its
// medal and avatar frame or else its number.
class RankRowView : public CompBase {
 public:
  static bool IsOnPodium(int rank) { return rank <= 3; }

  using CompBase::CompBase;

  void Show(int rank) const;

 private:
  Ref<Image> img_bg = Root().As<Image>();
  Ref<Text> txt_name = Find<Text>("@txt_name");
  Ref<Text> txt_rank = Find<Text>("@txt_rank");
  Ref<Image> img_rank = Find<Image>("@img_rank");
  Ref<Image> img_headFrame = Find<Image>("@img_headFrame");
};

}  // namespace tavinore
