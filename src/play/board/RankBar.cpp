/*
 * Fills in the player's own end of the bar from the profile and the game record, and moves or
 * recycles the markers that were added to it.
 */
#include "play/board/RankBar.h"

#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "engine/logic/GameData.h"
#include "framework/ui/ViewExtensions.h"

namespace tavinore {
void RankBar::ShowSelfRank() {
  img_head->SetNativeSprite(HeadSpritePath(PlayerInfoManager::Instance().GetHead()));
  txt_rankScore->SetNumber(Data().nowScore);
}

void RankBar::SetPlace(int rank) {
  txt_rank->SetText(QuickUtils::GetRankName(rank));
}

void RankBar::SlideMarkers() {
  for (const auto& marker : _rankItemList) marker->AniMove(true);
}

void RankBar::ClearMarkers() {
  // The list is emptied before the loop, and the marker objects die with the temporary after it.
  for (const auto& marker : std::exchange(_rankItemList, {})) marker->Recycle();
}

void RankBar::TakeBack() {
  TransformExtension::Reset(go_ranks, go_gameRank);
}

}  // namespace tavinore
