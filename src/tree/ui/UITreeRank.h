#pragma once

#include <vector>

#include "app/ui/ListSource.h"
#include "framework/ui/UIBase.h"
#include "tree/event/TreeGameRankManager.h"
#include "tree/ui/TreePlaceView.h"

namespace tavinore {

// One cell of the ladder's list.
class UITreeRankItem : public CompBase {
 public:
  using CompBase::CompBase;

  void SetData(int rank, const TreePlayer& player);

 private:
  TreePlaceView _place{Find("@img_bg")};
  Ref<Text> txt_score = Find<Text>("@img_bg/@txt_score");
};

using ScrollerTreeRank = ListSource<UITreeRankItem>;

// The tree event's ladder with the prize of each place, and the player's own standing under it.
class UITreeRank : public UIBase {
 public:
  UITreeRank();

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void ShowRankList();
  void ShowSelfInfo();

  Ref<Text> txt_title;
  Ref<Node> btn_close;
  Ref<ScrollList> es_rank;
  Ref<Node> go_item;
  Ref<Node> bottom;
  Ref<Image> img_selfRank;
  Ref<Text> txt_selfName, txt_selfScore, txt_selfRank;

  ScrollerTreeRank _scroll;
  std::vector<TreePlayer> _players;
};

}  // namespace tavinore
