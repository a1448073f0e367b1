/*
 * Shows the daily wheel's extra award, which has been granted before the dialog opens. OnShow
 * fills up to two cells from the award text, and Open plays the opening effect, then lifts the
 * awards into place and at last offers the button. Leaving the dialog sends the coins flying.
 */
#include "home/lucky/UILuckyAward.h"

#include "app/config/MusicConfig.h"
#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/ui/QuickUIManager.h"
#include "app/utils/StringUtils.h"
#include "framework/audio/AudioManager.h"
#include "home/lucky/LuckyConfig.h"
#include "services/awards/AwardConfig.h"

namespace tavinore {
namespace {

constexpr float kRiseFrom = -200;
constexpr Seconds kRise = 300ms;

// A cell without an item leaves the row.
void FillCell(const Ref<Image>& icon, const Ref<Text>& num, const std::vector<AwardItem>& items,
              std::size_t index) {
  icon->Parent()->SetActive(index < items.size());
  if (index >= items.size()) return;
  icon->SetNativeSprite(AwardConfig::GetPropName(items[index].awardId));
  num->SetText(Localized(CommonText::kCount, items[index].awardCnt));
}

}  // namespace

UILuckyAward::UILuckyAward()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Lucky/UI/LuckyAwardView.prefab") {}

void UILuckyAward::InitFindChildren() {
  Bind(go_awards, "root/@go_awards");
  Bind(img_icon, "root/@go_awards/@img_icon");
  Bind(txt_num, "root/@go_awards/@txt_num");
  Bind(img_icon2, "root/@go_awards/@img_icon2");
  Bind(txt_num2, "root/@go_awards/@txt_num2");
  Bind(go_effect, "root/@go_effect");
  Bind(img_ok, "root/@img_ok");
  Bind(txt_claim, "root/@img_ok/@txt_claim");
}

void UILuckyAward::OnInit() {
  PressButton::Bind(img_ok, txt_claim, LuckyConfig::kButton, [this] { OnHideSelf(); });
}

void UILuckyAward::OnShow() {
  // The view has two cells, so an item after the second would not be shown.
  const std::vector<AwardItem> items = StringExtension::GetAwardItems(_award);
  FillCell(img_icon, txt_num, items, 0);
  FillCell(img_icon2, txt_num2, items, 1);
  RunWhileShown(Open());
}

void UILuckyAward::RefreshText() {
  txt_claim->SetText(Localized(CommonText::kClaim));
}

void UILuckyAward::OnHide() {
  // Done on hiding and not in the button's handler, so that it does not depend on how the dialog
  // is closed. LuckyManager counts on it: it lands the gold itself only when the dialog could not
  // be entrusted with the award.
  QuickUIManager::Instance().ShowGoldAni(_award, 1);
}

Task<> UILuckyAward::Open() {
  AudioManager::Instance().PlayEffect(MusicConfig::Audio_OpenBox);
  go_awards->SetActive(false);
  img_ok->SetActive(false);
  // Waits for the length of the first animation, so the awards appear as the effect passes into
  // its loop.
  co_await Delay(go_effect->PlayThenLoop("idle_1_hong", "idle_2_hong").Duration());
  go_awards->SetActive(true);
  go_awards->MoveLocalY(0, kRise).From(kRiseFrom);
  co_await Delay(kRise);
  // The button comes last, so the award cannot be claimed before it has risen into view.
  img_ok->SetActive(true);
}

}  // namespace tavinore
