/*
 * Shows the panels of the refresh and freeze lessons over the game. The continue button only moves
 * the guide on; the panels change when the guide's event comes back. Each refresh step hides what
 * the one before it showed, so the states have to arrive in order, and both lessons end by hiding
 * the popup.
 */
#include "normal/guide/UIGameGuide.h"

#include "app/GameEvents.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/PressButton.h"
#include "engine/BlockGameManager.h"
#include "engine/guide/GuideManager.h"

namespace tavinore {
namespace {

constexpr int kFreezeText = 100151;
constexpr int kRefreshText = 100152;

}  // namespace

UIGameGuide::UIGameGuide()
    : UIBase(UILayer::Game, "Assets/AssetPackage/Game/GameGuide/UI/GameGuideView.prefab") {
  CanBack = false;
}

void UIGameGuide::InitFindChildren() {
  Bind(btn_mask, "@btn_mask");
  Bind(go_freeze, "top/@go_freeze");
  Bind(txt_title, "top/@go_freeze/@txt_title");
  Bind(txt_freezeContent, "top/@go_freeze/@txt_freezeContent");
  Bind(go_slots, "top/@go_freeze/@go_slots");
  Bind(sp_finger, "top/@go_freeze/@sp_finger");
  Bind(go_refresh_1, "top/@go_refresh_1");
  Bind(txt_refresh_1, "top/@go_refresh_1/@txt_refresh_1");
  Bind(img_continue, "top/@go_refresh_1/@img_continue");
  Bind(go_continue, "top/@go_refresh_1/@go_continue");
  Bind(txt_continue, "top/@go_refresh_1/@txt_continue");
  Bind(go_refresh_2, "top/@go_refresh_2");
  Bind(go_effect, "@go_effect");
}

void UIGameGuide::OnInit() {
  // Changes no panel itself: NextPropGuide moves the state, and OnGuideStep reacts to the event.
  PressButton::Bind(img_continue, go_continue, PressButton::kGreenResult,
                    [] { GuideManager::Instance().NextPropGuide(); });
  Listen(Events::Guide_Step, [this] { OnGuideStep(); });
  Listen(Events::Guide_Step_Freeze, [this](bool start) { OnGuideFreeze(start); });
}

void UIGameGuide::RefreshText() {
  txt_continue->SetText(Localized(CommonText::kContinue));
  txt_title->SetText(Localized(CommonText::kFreeze));
  txt_freezeContent->SetText(Localized(kFreezeText));
  txt_refresh_1->SetText(Localized(kRefreshText));
}

void UIGameGuide::OnGuideStep() {
  // Goes by the guide's state rather than the event's argument. States outside the refresh lesson,
  // such as the main guide's steps, fall to the default and change nothing.
  switch (GuideManager::Instance().GetGuideState()) {
    case GuideState::Guide_4:
      go_refresh_1->SetActive(true);
      btn_mask->SetActive(true);
      break;
    case GuideState::Guide_5:
      // btn_mask stays on from Guide_4. The refresh button lent to go_effect lies above it and can
      // be tried.
      go_refresh_1->SetActive(false);
      go_refresh_2->SetActive(true);
      break;
    case GuideState::Guide_End2:
      go_refresh_2->SetActive(false);
      btn_mask->SetActive(false);
      OnHideSelf();
      break;
    default: break;
  }
}

// The end event hides the whole popup, not just the freeze panel.
void UIGameGuide::OnGuideFreeze(bool start) {
  go_freeze->SetActive(start);
  if (start) {
    PointAtGroup();
  } else {
    OnHideSelf();
  }
}

// A slot that has been played has nothing to drag.
void UIGameGuide::PointAtGroup() {
  const auto& waiting = BlockGameManager::Instance().Data().blockGroupItems;
  // The group's own slot index picks the child, not its position in the list. If slot 0 has been
  // played and the first waiting group has index 1, the finger goes to child 1. With no group
  // waiting it stays where it was.
  if (!waiting.empty()) sp_finger->SetLocalPosition(go_slots->Child(waiting.front().index)->LocalPosition());
}

}  // namespace tavinore
