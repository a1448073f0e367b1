#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/board/BoardPart.h"

namespace tavinore {

enum class RankItemState { Normal, NearBy, OverLoad };

// Something that waits at a score: a robot, or a prop or card to be won. It slides toward the player as the
// score grows, stirs when it is near, and acts when it is reached.
class RankMarker : public CompBase {
 public:
  virtual ~RankMarker() = default;

  // To its place for the game's score. Without `ani` it jumps there, and one that is passed gives nothing.
  void AniMove(bool ani);
  // The view returns to its pool; the object is of no further use.
  void Recycle();

 protected:
  RankMarker(BoardScreen& screen, std::string_view path, float height);

  BoardScreen& Screen() const { return _screen; }
  // Starts over at that score.
  void WaitAt(int score);

  virtual void OnNormal() = 0;
  virtual void OnNearBy() = 0;
  // `dt` is how long the slide took. The marker is hidden afterwards, unless it waits for a new score.
  virtual Task<> OnOverLoad(Seconds dt) = 0;

 private:
  void DealChange(bool ani, Seconds dt);
  Task<> OverLoad(Seconds dt);
  void UpdateVisibility(float x);

  BoardScreen& _screen;
  std::string_view _path;
  int _score = 0;
  RankItemState _state = RankItemState::Normal;
  TaskScope _reaching;
};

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
