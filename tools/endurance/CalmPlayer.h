#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/GameTypes.h"
#include "endurance/Session.h"
#include "simulate/Players.h"

namespace tavinore::endurance {

// A patient player, who finds the way from wherever the game is by touch and the back key alone, and throws
// when there is none. A board that does not go on by itself is a dead end: this player does not leave it and
// come back.
class CalmPlayer {
 public:
  explicit CalmPlayer(Session& session) : _session(session) {}

  // The move that the guide asks for, or else one of that skill. Nothing when no group fits.
  std::optional<Move> Choose(Skill skill);

  // Until that mode's game screen is shown, whatever lies over it.
  void Enter(GameMode mode);
  // In that mode if it can be entered, and otherwise in either.
  void MakeMove(std::optional<GameMode> mode = {}, Skill skill = Skill::Casual);
  // Plays badly until a game ends, and gets into the next.
  void FinishGame(GameMode mode);
  // Opens what lies behind that button of the home screen, if it is there, and tries whatever that offers.
  void Visit(std::string_view button);

 private:
  void Persist(std::string_view goal, const std::function<bool()>& attempt);
  bool TryMove(Skill skill);
  void Dismiss(const std::string& screen);

  Session& _session;
};

}  // namespace tavinore::endurance
