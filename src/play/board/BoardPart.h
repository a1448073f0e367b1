#pragma once

#include "framework/ui/CompBase.h"
#include "platform/task/Task.h"

namespace tavinore {

class BoardScreen;
class GameLogic;
struct BoardParts;
struct GameData;

// The base of the game screen's collaborators. Each finds its own nodes in the screen's view, and reaches the
// others through Parts.
class BoardPart : public CompBase {
 public:
  explicit BoardPart(BoardScreen& screen);

 protected:
  ~BoardPart() = default;

  BoardScreen& Screen() const { return _screen; }
  BoardParts& Parts() const;
  GameLogic& Logic() const;
  GameData& Data() const;
  // Runs beside the caller, and ends with the game.
  void Run(Task<> task) const;
  static void PlaySound(std::string_view path);
  static bool IsDialogShown();

 private:
  BoardScreen& _screen;
};

}  // namespace tavinore
