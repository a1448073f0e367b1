#pragma once

#include <string_view>

#include "framework/ui/CompBase.h"
#include "platform/task/Task.h"

namespace tavinore {

class BoardScreen;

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
  void InitScore(int score);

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

}  // namespace tavinore
