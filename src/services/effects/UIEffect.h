#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIBase.h"
#include "platform/ui/Text.h"

namespace tavinore {

struct UIEffectConfig {
  static constexpr std::string_view GoldItem = "Assets/AssetPackage/Game/Effect/Prefab/GoldItem.prefab";
};

// The overlay that stays over every screen for the whole run. It plays what QuickUIManager asks for: floating
// tips, and coins that fly to a gold counter while touches are held off.
class UIEffect : public UIBase {
 public:
  UIEffect();

  // True until the last of the running gold animations has ended.
  bool GoldAni() const { return _goldAniCount > 0; }
  // Does not wait when none is running.
  static Wait UntilGoldAniEnds();

 private:
  void InitFindChildren() override;
  void OnShow() override;

  Task<> OnShowTips(std::string tips);
  Task<> OnShowGoldAni(int add);
  void FlyCoins(const Ref<Node>& golds);
  void LandCoin(const Ref<Node>& coin);
  void CountGoldAni(int change);

  int _goldAniCount = 0;
  std::vector<Vec2> _coinRestingPlaces;

  Ref<Node> go_mask;
  Ref<Node> go_gold;
  Ref<Node> img_gold;
  Ref<Text> txt_gold;
  Ref<Node> btn_addGold;
  Ref<Node> go_tips;
  Ref<Node> go_effect;
  Ref<Node> go_tip;
};

}  // namespace tavinore
