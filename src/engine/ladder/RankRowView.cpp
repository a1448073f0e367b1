/*
 * Dresses one ranking row for its place: background and text colour for each rank, then either a
 * medal with an avatar frame or a plain number.
 */
#include "engine/ladder/RankRowView.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/ladder/GameRankConfig.h"

namespace tavinore {

void RankRowView::Show(int rank) const {
  img_bg->SetSprite(GameRankConfig::GetBgPath(rank));
  txt_name->SetColor(GameRankConfig::GetTextColor(rank));
  txt_rank->SetNumber(rank);
  txt_rank->SetActive(!IsOnPodium(rank));
  img_rank->SetActive(IsOnPodium(rank));
  img_headFrame->SetActive(IsOnPodium(rank));
  if (!IsOnPodium(rank)) return;
  // Ranks below 1 also pass IsOnPodium, so rank 0 becomes max(0, 1) = 1 and loads phb_1.png.
  const int medal = std::max(rank, 1);
  img_rank->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/GameRank/Image/phb_{0}.png", medal));
  img_headFrame->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/GameRank/Image/phb_tx{0}.png", medal));
}

}  // namespace tavinore
