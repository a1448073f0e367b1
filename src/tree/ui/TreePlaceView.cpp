#include "tree/ui/TreePlaceView.h"

#include <fmt/core.h>

#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"
#include "engine/ladder/GameRankConfig.h"

namespace tavinore {
namespace {

constexpr int kChestText = 100147;

bool IsOnPodium(int rank) {
  return rank <= 3;
}

}  // namespace

void TreePrizeView::Show(int rank, std::string_view award) {
  img_award->SetActive(IsOnPodium(rank));
  img_award2->SetActive(!IsOnPodium(rank));
  if (IsOnPodium(rank)) {
    img_award->SetNativeSprite(
        fmt::format("Assets/AssetPackage/Game/Tree/TreeRank/Image/zs_phb_jl{0}.png", rank));
    txt_award->SetText(Localized(kChestText));
  } else {
    const int id = StringExtension::GetFirstId(award);
    img_award2->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/Tree/TreeRank/Image/prop_{0}.png", id));
    txt_award2->SetNumber(StringExtension::GetSecondId(award));
  }
}

void TreePlaceView::Show(int rank, std::string_view award, std::string name, int head) {
  _prize.Show(rank, award);
  img_bg->SetSprite(GameRankConfig::GetBgPath(rank));
  img_head->SetSprite(HeadSpritePath(head));
  txt_name->SetText(std::move(name));
  txt_name->SetColor(GameRankConfig::GetTextColor(rank));
  txt_rank->SetNumber(rank);
  txt_rank->SetActive(!IsOnPodium(rank));
  img_rank->SetActive(IsOnPodium(rank));
  img_headFrame->SetActive(IsOnPodium(rank));
  if (!IsOnPodium(rank)) return;
  img_rank->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/GameRank/Image/phb_{0}.png", rank));
  img_headFrame->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/GameRank/Image/phb_tx{0}.png", rank));
}

}  // namespace tavinore
