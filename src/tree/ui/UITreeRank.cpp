/*
 * Lists the ladder's visible players and puts the player's own standing in a bar below. OnShow
 * takes a fresh copy of the players, from which the list's callbacks fill the cells, while the bar
 * asks the ladder for the player directly.
 */
#include "tree/ui/UITreeRank.h"

#include "app/config/ConfigManager.h"
#include "app/language/LanguageManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "engine/ladder/GameRankConfig.h"
#include "framework/ui/ViewExtensions.h"

namespace tavinore {
namespace {

constexpr int kTitleText = 100142;
constexpr float kRowHeight = 120;

}  // namespace

void UITreeRankItem::SetData(int rank, const TreePlayer& player) {
  // The player's own row takes the name from the profile, so a change of name shows here at once;
  // other rows use the shortened name from the ladder.
  _place.Show(
      rank, ConfigManager::Instance().GetTreeAwardByRank(rank),
      player.self ? PlayerInfoManager::Instance().GetShownName() : GameRankConfig::ShortName(player.name),
      player.head);
  txt_score->SetNumber(player.score);
  txt_score->SetColor(GameRankConfig::GetTextColor(rank));
}

UITreeRank::UITreeRank()
    : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Tree/TreeRank/UI/TreeRankView.prefab") {
  NeedAnimationIn = false;
}

void UITreeRank::InitFindChildren() {
  Bind(txt_title, "top/Image (1)/@txt_title");
  Bind(btn_close, "top/Image (1)/@btn_close");
  Bind(es_rank, "top/@es_rank");
  Bind(go_item, "top/@es_rank/@go_item");
  Bind(bottom, "bottom");
  Bind(img_selfRank, "bottom/@img_selfRank");
  Bind(txt_selfName, "bottom/@txt_selfName");
  Bind(txt_selfScore, "bottom/@txt_selfScore");
  Bind(txt_selfRank, "bottom/@txt_selfRank");
}

void UITreeRank::OnInit() {
  GuiExtension::AddClickEvent(btn_close, [this] { OnHideSelf(); });
  // The callbacks read _players whenever the list asks, so a new list of players needs a Reload
  // but no second Attach. Index 0 is shown as rank 1, which relies on the players coming in ladder
  // order.
  _scroll.Attach(
      es_rank, go_item,
      {.count = [this] { return static_cast<int>(_players.size()); },
       .size = [](int) { return kRowHeight; },
       .fill = [this](UITreeRankItem& item, int index) { item.SetData(index + 1, _players[index]); }});
}

void UITreeRank::OnShow() {
  ShowRankList();
  ShowSelfInfo();
}

void UITreeRank::RefreshText() {
  txt_title->SetText(Localized(kTitleText));
}

void UITreeRank::ShowRankList() {
  _players = TreeGameRankManager::Instance().GetVisiblePlayers();
  // Reload comes after the new copy is in place, because the cells index straight into _players.
  es_rank->Reload();
}

void UITreeRank::ShowSelfInfo() {
  const TreeGameRankManager& ladder = TreeGameRankManager::Instance();
  const std::optional<TreePlayer> self = ladder.GetSelfPlayer();
  bottom->SetActive(self.has_value());
  // Without an own entry the bar stays hidden, and there is no value to read below.
  if (!self) return;
  // The rank is worked out from the score, not from a position in the visible list.
  const int rank = ladder.GetScoreRank(self->score);
  txt_selfScore->SetNumber(self->score);
  // The row keeps the name that the player had when the period began, which may have been none.
  txt_selfName->SetText(GameRankConfig::ShortName(
      self->name.empty() ? PlayerInfoManager::Instance().GetShownName() : self->name));
  img_selfRank->SetSprite(HeadSpritePath(self->head));
  txt_selfRank->SetNumber(rank);
  // The prize view looks up its images and texts under the bar itself, so the bar needs the same
  // node names as a list cell.
  TreePrizeView(bottom).Show(rank, ConfigManager::Instance().GetTreeAwardByRank(rank));
}

}  // namespace tavinore
