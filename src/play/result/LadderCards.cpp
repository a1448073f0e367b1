/*
 * Fills and animates the cards of the result ladder. A strip cell shows either a robot's card or
 * the player's nested one, chosen from the LadderRow it is given. The player's card has its own
 * class because it also floats over the strip, where Show1 brings it in and Show2 drops it.
 */
#include "play/result/LadderCards.h"

#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "engine/ladder/GameRankConfig.h"

namespace tavinore {
namespace {

constexpr int kMeText = 100031;

constexpr float kStampFrom = 5;
constexpr Seconds kStampTime = 400ms;
constexpr Seconds kStampFade = 200ms;
constexpr float kDentScale = 0.95F;
constexpr Seconds kDentDelay = 200ms;
constexpr Seconds kDentTime = 100ms;

}  // namespace

void UIGameResultSelfItem::SetData(const LadderRow& player, int place) {
  const PlayerInfoManager& profile = PlayerInfoManager::Instance();
  img_head->SetNativeSprite(HeadSpritePath(profile.GetHead()));
  txt_me->SetText(Localized(kMeText));
  txt_selfName->SetText(GameRankConfig::ShortName(profile.GetShownName()));
  txt_selfRank->SetText(QuickUtils::GetRankName(place));
  txt_selfScore->SetNumber(player.score);
}

// The score shrinks from five times its size within 400 ms. The card's dent starts after 200 ms
// and takes 100 ms each way, so both end together and the last delay covers them.
Task<> UIGameResultSelfItem::Show1() {
  txt_selfScore->SetActive(false);
  co_await Delay(sp_self->Play("show").Duration());
  txt_selfScore->SetActive(true);
  txt_selfScore->Scale(1, kStampTime).From(kStampFrom).SetEase(Ease::Linear);
  txt_selfScore->Fade(1, kStampFade).From(0).SetEase(Ease::Linear);
  sp_self->Scale(kDentScale, kDentTime).From(1).Then(1, kDentTime).SetDelay(kDentDelay);
  co_await Delay(kStampTime);
}

void UIGameResultSelfItem::Show2() {
  sp_self->PlayThenLoop("show3", "show4");
}

// The same loop that Show2 ends in, so a resting cell matches the card that has dropped.
void UIGameResultSelfItem::Rest() {
  sp_self->Loop("show4");
}

void UIGameResultItem::SetData(const LadderRow& player, int place, bool showSelf) {
  if (player.self && !showSelf) {
    Root()->SetActive(false);
    return;
  }
  // A pad stays active and is only transparent. Other rows set the alpha back to 1, in case the
  // cell was a pad before.
  Root()->SetAlpha(player.show ? 1 : 0);
  _self.Root()->SetActive(player.self);
  img_other->SetActive(player.show && !player.self);
  if (player.self) {
    _self.SetData(player, place);
    _self.Rest();
  } else if (player.show) {
    img_otherHead->SetNativeSprite(HeadSpritePath(player.head));
    txt_otherRank->SetText(QuickUtils::GetRankName(place));
    txt_otherName->SetText(GameRankConfig::ShortName(player.name));
    txt_otherScore->SetNumber(player.score);
  }
}

void UIGameResultItem::MoveAni(float moveDis, Seconds dt, Seconds delayDt) {
  // Both targets are measured from the starting position: from 100 with a distance of 40, the cell
  // goes to 140 and settles at 120.
  const float from = Root()->LocalPosition().x;
  Root()->MoveLocalX(from + moveDis, dt).Then(from + moveDis / 2, dt).SetDelay(delayDt);
}

}  // namespace tavinore
