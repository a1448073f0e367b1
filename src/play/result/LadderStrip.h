#pragma once

#include "play/result/ScrollerGameResult.h"

namespace tavinore {

// The ladder on the result screen: a strip of cards that slides up from the bottom to the place that the game
// reached. A new best makes a show of it: the player's card rides above the strip and drops into its place.
class LadderStrip : public CompBase {
 public:
  using CompBase::CompBase;

  // Empties the strip, and undoes whatever a show that was cut short left behind.
  void Reset();
  // Plays the climb on a strip that was reset; afterwards the player may scroll it.
  Task<> UpdateRank(LadderStanding ladder);
  // For a change of the profile.
  void RefreshCards() { es_rank->RefreshActive(); }

  // Where the game's score takes off, in the world.
  Vec2 ScorePosition() const { return _selfItem.ScorePosition(); }

 private:
  Task<> NormalShow(LadderStanding ladder);
  Task<> MaxScoreShow(LadderStanding ladder);
  Task<> Climb(float finish, int places);
  void PlayNewRecordEffect();
  void MoveGlowToSelf();
  void Scroller();

  Ref<ScrollList> es_rank = Find<ScrollList>("@go_rank/@es_rank");
  Ref<Skeleton> sp_guang = Find<Skeleton>("@sp_guang");
  Ref<Node> go_self = Find("@go_self");
  Ref<Skeleton> go_particle = Find<Skeleton>("@go_particle");

  ScrollerGameResult _scroll{es_rank, Find("@go_rank/@go_item")};
  UIGameResultSelfItem _selfItem{go_self};
};

}  // namespace tavinore
