/*
 * Draws the two kinds of marker on the bar above the board and pays out a prop when the score
 * passes one. Both set their score through InitScore, and RankMarker calls back as the score comes
 * near or goes past. A robot is used up when passed, while the energy marker moves on to a new
 * mark.
 */
#include "normal/UIRankItem.h"

#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "engine/view/BlockGameConfig.h"
#include "play/board/BoardParts.h"

namespace tavinore {
namespace {

constexpr float kRobotHeight = 7.5F;
constexpr float kEnergyHeight = 32;
constexpr float kSwollen = 1.5F;
constexpr Seconds kSwell = 100ms;
constexpr Seconds kVanish = 200ms;

}  // namespace

UIRankItem::UIRankItem(BoardScreen& screen, const Player& player)
    : RankMarker(screen, BlockGameConfig::RankItemPrefab, kRobotHeight) {
  Find<Image>("root/@img_head")->SetNativeSprite(HeadSpritePath(player.head));
  // The place is worked out once, from the robot's own score, and is not updated afterwards.
  Find<Text>("root/@txt_rank")
      ->SetText(QuickUtils::GetRankName(GameRankManager::Instance().GetRankByScore(player.score)));
  Find<Text>("root/@txt_rankScore")->SetNumber(player.score);
  sp_head->SetActive(false);
  InitScore(player.score);
}

void UIRankItem::OnNearBy() {
  sp_head->SetActive(true);
  sp_head->Loop("show");
}

Task<> UIRankItem::OnOverLoad(Seconds dt) {
  sp_head->SetActive(false);
  Root()->Scale(kSwollen, kSwell).Then(0, kVanish);
  // The scaling runs alongside this wait. With a dt of 200ms the prop comes after 200 + 100 + 200
  // = 500ms, when the marker has shrunk to nothing.
  co_await Delay(dt + kSwell + kVanish);
  Screen().Parts().props.PopGamePropItem(BlockGameItemType::Copy);
}

UIRankEnergyItem::UIRankEnergyItem(BoardScreen& screen)
    : RankMarker(screen, BlockGameConfig::RankEnergyItemPrefab, kEnergyHeight) {
  InitEnergy();
}

void UIRankEnergyItem::InitEnergy() {
  const int mark = GameRankManager::Instance().GetNextEnergy();
  txt_score->SetNumber(mark);
  InitScore(mark);
}

Task<> UIRankEnergyItem::OnOverLoad(Seconds dt) {
  co_await Delay(sp_energy->Play("show3").Duration() + dt);
  // The score may have passed further marks while this one played.
  while (Screen().Parts().props.PopGamePropItem(BlockGameItemType::Energy)) {
  }
  // The game may have ended during the wait, and then no new mark is set.
  if (Screen().Logic().Data().start) InitEnergy();
}

}  // namespace tavinore
