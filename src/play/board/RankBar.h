#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/board/BoardPart.h"
#include "play/board/RankMarker.h"

namespace tavinore {

// The bar above the board, with the player's own marker at its left end. Each mode puts its own RankMarkers
// on it.
class RankBar : public BoardPart {
 public:
  using BoardPart::BoardPart;

  void ShowSelfRank();
  void SetPlace(int rank);
  Vec2 HeadPosition() const { return img_head->WorldPosition(); }

  const Ref<Node>& Markers() const { return go_others; }
  void Add(std::unique_ptr<RankMarker> marker) { _rankItemList.push_back(std::move(marker)); }
  void SlideMarkers();
  void ClearMarkers();

  void LendTo(const Ref<Node>& parent) { go_ranks->SetParent(parent); }
  void TakeBack();

 private:
  std::vector<std::unique_ptr<RankMarker>> _rankItemList;
  Ref<Node> go_gameRank = Find("@go_gameRank");
  Ref<Node> go_ranks = Find("@go_ranks");
  Ref<Node> go_others = Find("@go_others");
  Ref<Image> img_head = Find<Image>("@go_selfRank/@img_head");
  Ref<Text> txt_rank = Find<Text>("@go_selfRank/@txt_rank");
  Ref<Text> txt_rankScore = Find<Text>("@go_selfRank/@txt_rankScore");
};

}  // namespace tavinore
