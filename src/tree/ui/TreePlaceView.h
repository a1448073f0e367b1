#pragma once

#include <string_view>

#include "engine/ladder/RankRowView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// What a place of the ladder wins: a chest for the first three, else the first entry of its award.
class TreePrizeView : public CompBase {
 public:
  using CompBase::CompBase;

  void Show(int rank, std::string_view award);

 private:
  Ref<Image> img_award = Find<Image>("@img_award");
  Ref<Text> txt_award = Find<Text>("@txt_award");
  Ref<Image> img_award2 = Find<Image>("@img_award2");
  Ref<Text> txt_award2 = Find<Text>("@txt_award2");
};

// Someone's place on the ladder: its medal or number, their avatar and name, and the prize.
class TreePlaceView : public CompBase {
 public:
  using CompBase::CompBase;

  void Show(int rank, std::string_view award, std::string name, int head);

 private:
  TreePrizeView _prize{Root()};
  RankRowView _row{Root()};
  Ref<Text> txt_name = Find<Text>("@txt_name");
  Ref<Image> img_head = Find<Image>("@img_head");
};

}  // namespace tavinore
