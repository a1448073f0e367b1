/*
 * Shows how an ended period turned out for the player and pays its award. SetParams has to come
 * before the screen is shown, since the tree and the player's row are drawn from its values. The
 * button and the back key both lead to OnBtnClaim, which grants the award, hides the screen and
 * goes on to the next ended period.
 */
#include "tree/ui/UITreeAward.h"

#include <fmt/core.h>

#include "app/language/CommonText.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/ui/PressButton.h"
#include "engine/ladder/GameRankConfig.h"
#include "framework/ui/UIManager.h"
#include "services/awards/AwardManager.h"
#include "services/effects/UIEffect.h"
#include "tree/event/LongListenerManager.h"
#include "tree/event/TreeManager.h"
#include "tree/ui/TreePlaceView.h"
#include "tree/ui/UITreeExpired.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100148;
constexpr int kPlaceText = 100149;

// Several periods can end before the player claims the first.
Task<> OfferNextAward() {
  // Both waits keep the next period's screen from opening over this one's award window or its
  // flying gold.
  co_await AwardManager::Instance().UntilClosed();
  co_await UIEffect::UntilGoldAniEnds();
  co_await LongListenerManager::Instance().OfferEndAward();
}

}  // namespace

UITreeAward::UITreeAward()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Tree/TreeAward/UI/TreeAwardView.prefab") {}

void UITreeAward::SetParams(int treeLevel, int rank, std::string award) {
  _treeLevel = treeLevel;
  _rank = rank;
  _award = std::move(award);
}

void UITreeAward::InitFindChildren() {
  Bind(txt_title, "root/Image (1)/@txt_title");
  Bind(txt_ranking, "root/Image (1)/@txt_ranking");
  Bind(img_claim, "root/@img_claim");
  Bind(txt_claim, "root/@img_claim/@txt_claim");
  Bind(sp_tree, "root/tree/@sp_tree");
  Bind(go_self, "root/@go_self");
}

void UITreeAward::OnInit() {
  PressButton::Bind(img_claim, txt_claim, PressButton::kGreenResult, [this] { OnBtnClaim(); });
}

void UITreeAward::OnShow() {
  sp_tree->Loop(fmt::format("show{0}", _treeLevel));
}

void UITreeAward::RefreshText() {
  txt_claim->SetText(Localized(CommonText::kClaim));
  txt_title->SetText(Localized(kTitleText));
  txt_ranking->SetText(Localized(kPlaceText));
  ShowSelfInfo();
}

void UITreeAward::Back() {
  // The back key passes through the notice, under which the player would not see what they get.
  if (!UIManager::Instance().IsViewOpen<UITreeExpired>()) OnBtnClaim();
}

void UITreeAward::ShowSelfInfo() {
  const PlayerInfoManager& profile = PlayerInfoManager::Instance();
  // The row view is a temporary over go_self: it finds its nodes, fills them and is gone.
  // RefreshText is its only caller, so the row is redrawn together with the texts.
  TreePlaceView(go_self).Show(_rank, _award, GameRankConfig::ShortName(profile.GetShownName()),
                              profile.GetHead());
}

void UITreeAward::OnBtnClaim() {
  // The stored award is removed before OfferNextAward looks for another, so that the one being
  // claimed does not come up again.
  TreeManager::Instance().RemoveEndAward();
  AwardManager::Instance().AddTreeEndAward(_rank, _award);
  OnHideSelf();
  // This runs on after the screen has hidden, which is why it is a free function that uses none of
  // the screen's members.
  OfferNextAward();
}

}  // namespace tavinore
