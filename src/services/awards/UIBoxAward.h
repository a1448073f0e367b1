#pragma once

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "framework/ui/UIBase.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {

// The chest screen, opened by AwardManager::ShowBoxAward: a chest bursts open and its contents rise out of
// it. It grants nothing.
class UIBoxAward : public UIBase {
 public:
  UIBoxAward();

  void SetParams(std::string aniName, std::vector<AwardItem> awardList);

 private:
  void InitFindChildren() override;
  void OnInit() override;
  void OnShow() override;
  void RefreshText() override;
  void OnHide() override;

  Task<> Open();

  std::vector<AwardItem> _awardList;
  std::string _aniName;

  Ref<Node> btn_mask;
  Ref<Skeleton> sp_box;
  Ref<Image> img_claim;
  Ref<Text> txt_claim;
  Ref<Node> go_award;
};

}  // namespace tavinore
