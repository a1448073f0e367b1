/*
 * Fills one place of the ladder from plain values, handing the prize and the medal or number to
 * their own small views.
 */
#include "tree/ui/TreePlaceView.h"

#include <fmt/core.h>

#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/StringUtils.h"

namespace tavinore {
namespace {

constexpr int kChestText = 100147;

}  // namespace

void TreePrizeView::Show(int rank, std::string_view award) {
  // Both images are set on every call, since a list cell can show a podium place first and a lower
  // one later.
  img_award->SetActive(RankRowView::IsOnPodium(rank));
  img_award2->SetActive(!RankRowView::IsOnPodium(rank));
  if (RankRowView::IsOnPodium(rank)) {
    img_award->SetNativeSprite(
        fmt::format("Assets/AssetPackage/Game/Tree/TreeRank/Image/zs_phb_jl{0}.png", rank));
    txt_award->SetText(Localized(kChestText));
  } else {
    const int id = StringExtension::GetFirstId(award);
    // The award's first part picks the sprite, so an id of 5 loads prop_5.png, and its second part
    // is the number written beside it.
    img_award2->SetNativeSprite(fmt::format("Assets/AssetPackage/Game/Tree/TreeRank/Image/prop_{0}.png", id));
    txt_award2->SetNumber(StringExtension::GetSecondId(award));
  }
}

void TreePlaceView::Show(int rank, std::string_view award, std::string name, int head) {
  _prize.Show(rank, award);
  _row.Show(rank);
  img_head->SetSprite(HeadSpritePath(head));
  txt_name->SetText(std::move(name));
}

}  // namespace tavinore
