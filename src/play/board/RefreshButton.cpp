/*
 * Draws the refresh button for the present state and decides what a tap does: follow the lesson,
 * show the limit tip, spend a prop or offer one for sale. A tap ends at UseProp; the new groups
 * come in OnUseRefresh, which this class does not call itself. The look and the pulse are set
 * separately.
 */
#include "play/board/RefreshButton.h"

#include "engine/guide/GuideManager.h"
#include "engine/view/BlockGameConfig.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "play/board/BoardParts.h"
#include "services/props/PropManager.h"
#include "services/props/UIBuyProp.h"

namespace tavinore {
namespace {

struct Look {
  std::string_view released;
  std::string_view pressed;
  std::string_view countColor;
};
constexpr Look kNormal{BlockGameConfig::GameNormalRefreshBtnSprite_Up,
                       BlockGameConfig::GameNormalRefreshBtnSprite_Down, "#712C0B"};
constexpr Look kFreeze{BlockGameConfig::GameSuperRefreshBtnSprite_Up,
                       BlockGameConfig::GameSuperRefreshBtnSprite_Down, "#FFFFFF"};
constexpr Look kDanger{BlockGameConfig::GameDieRefreshBtnSprite_Up,
                       BlockGameConfig::GameDieRefreshBtnSprite_Down, "#712C0B"};
constexpr Vec2 kCountRaised{50, 10};
constexpr Vec2 kCountSunk{50, 0};
constexpr Seconds kDangerPulse = 600ms;
constexpr float kPulseSmallest = 0.9F;
constexpr float kPulseLargest = 1.1F;
constexpr Seconds kTip = 1s;

}  // namespace

RefreshButton::RefreshButton(BoardScreen& screen) : BoardPart(screen) {
  GuiExtension::AddButtonDragEvent(
      img_refresh, [this] { OnBtnRefresh(); }, [this] { ShowLook(true); }, [this] { ShowLook(false); });
}

void RefreshButton::ShowLook(bool pressed) {
  // Danger wins over a freeze, and a freeze over the normal look.
  const Look& look = _danger ? kDanger : Data().inFreeze ? kFreeze : kNormal;
  img_refresh->SetNativeSprite(pressed ? look.pressed : look.released);
  // The danger look keeps the count low even when the button is not pressed.
  txt_refreshCnt->SetLocalPosition(pressed || _danger ? kCountSunk : kCountRaised);
  txt_refreshCnt->SetColor(Color::Parse(look.countColor));
  txt_refreshCnt->SetNumber(PropManager::Instance().GetPropCnt(PropId::RefreshPropId));
}

void RefreshButton::ShowDanger(bool danger) {
  // The old pulse is stopped and the scale put back first. Otherwise the button could stay at some
  // size between 0.9 and 1.1, and a second warning would add a second pulse.
  go_refresh->KillTweens();
  go_refresh->SetLocalScale(1);
  if (danger)
    go_refresh->Scale(kPulseLargest, kDangerPulse)
        .From(kPulseSmallest)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
}

void RefreshButton::OnBtnRefresh() {
  if (!Screen().CheckGame()) return;
  PropManager& props = PropManager::Instance();
  const bool held = props.GetPropCnt(PropId::RefreshPropId) > 0;
  if (GuideManager::Instance().InPropGuide()) {
    // The lesson's refresh ignores the limit, and is a gift to a player who has none.
    GuideManager::Instance().NextPropGuide();
    // One is added and spent at once, so a player who had 0 ends with 0 again.
    if (!held) props.AddPropCnt(PropId::RefreshPropId, 1);
    props.UseProp(PropId::RefreshPropId, 1);
  } else if (Data().refreshCnt >= Logic().Config().Tuning().Refresh_MaxCnt) {
    // The limit is tested before the stock, so a player who has reached it sees the tip and is not
    // offered a purchase. With a limit of 3, counts 0 to 2 pass and 3 stops here.
    go_refreshTip->SetActive(true);
    // Runs once and takes the tip away after a second.
    TimerManager::Instance().Add("hideRefreshTip", kTip, [this] { HideTip(); }, 1);
  } else if (held) {
    props.UseProp(PropId::RefreshPropId, 1);
  } else {
    UIManager::Instance().ShowUI<UIBuyProp>(PropId::RefreshPropId);
  }
}

void RefreshButton::OnUseRefresh() {
  Logic().UsePropSuccess(PropId::RefreshPropId);
  // The slots get their new groups before the end test below, which judges whether one of them
  // fits.
  Parts().slots.CreateNewBlock(true);
  Parts().preview.PreviewRestore();
  Run(Parts().gameOver.CheckDie(true));
}

void RefreshButton::TakeBack() {
  TransformExtension::Reset(go_refresh, go_refreshPoint);
}

}  // namespace tavinore
