#pragma once

#include <string>

#include "framework/ui/UIBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The end of a period: the tree as it stood, the player's final place, and its award. The only way out is to
// claim it.
class UITreeAward : public UIBase {
 public:
  UITreeAward();

  void SetParams(int treeLevel, int rank, std::string award);
  void Back() override;

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;

  void ShowSelfInfo();
  void OnBtnClaim();

  Ref<Text> txt_title, txt_ranking, txt_claim;
  Ref<Image> img_claim;
  Ref<Skeleton> sp_tree;
  Ref<Node> go_self;

  int _treeLevel = 1;
  int _rank = 1;
  std::string _award;
};

}  // namespace tavinore
