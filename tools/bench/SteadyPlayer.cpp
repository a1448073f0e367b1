/*
 * Plays through the Driver one action at a time: each action reads the topmost screen, then either
 * drags a block group on the board or taps a button found by its node name, and lets some frames
 * pass. Finishing a game is a loop over such actions that watches the phase of the board. Moves
 * and taps both call onDecided between looking and touching.
 */
#include "bench/SteadyPlayer.h"

#include <stdexcept>

#include "play/board/BoardScreen.h"

namespace tavinore {
namespace {

constexpr int kHoverFrames = 12;
constexpr int kPauseFrames = 24;
constexpr int kMostActionsOfAGame = 5000;

}  // namespace

std::string SteadyPlayer::TopScreen() const {
  std::vector<std::string> shown = _game.Screens();
  // These two do not count as the top screen. Some other screen must be shown, since back() needs
  // a list that is not empty.
  std::erase(shown, "Banner");
  std::erase(shown, "UIEffect");
  return shown.back();
}

void SteadyPlayer::Act() {
  const std::string top = TopScreen();
  if (const BoardScreen* board = BoardScreen::Shown(); board && top == board->Name()) {
    MakeMove();
  } else if (top == "UIGameMagicTime") {
    if (TryTap(top, "@btn_card")) TryTap(top, "@img_choose");
  } else if (top.ends_with("Result") || top == "UITree") {
    TryTap(top, "@img_play");
  } else if (!TryTap(top, "@img_get") && !TryTap(top, "@btn_close")) {
    _game.Back();
  }
  _game.Frames(kPauseFrames);
}

void SteadyPlayer::FinishGame() {
  bool ended = false;
  for (int action = 0; action < kMostActionsOfAGame; ++action) {
    Act();
    const BoardScreen* board = BoardScreen::Shown();
    // The end is remembered, because Wait_Start may be seen while something still covers the
    // board. Later actions then only have to uncover it.
    ended = ended || (board && board->Phase() == GameState::Wait_Start);
    if (ended && board && board->CheckGame() && TopScreen() == board->Name()) return;
  }
  throw std::runtime_error("the player is stuck on " + TopScreen());
}

void SteadyPlayer::MakeMove() {
  const GameView view = _game.Game();
  // With three items in the data and two groups in view, no move is chosen and the action is a
  // mere pause.
  const bool mayMove =
      view.state == GameState::InGame && view.groups.size() == view.data.blockGroupItems.size();
  const std::optional<Move> move =
      mayMove ? _player.Choose(Situation::Of(BoardScreen::Shown()->Logic())) : std::nullopt;
  onDecided();
  if (!move) return;
  const Vec2 finger = _game.Carry(move->slot, move->origin);
  for (int frame = 0; frame < kHoverFrames; ++frame) _game.Move(finger);
  _game.Up(finger);
}

bool SteadyPlayer::TryTap(std::string_view screen, std::string_view node) {
  const std::vector<VisibleNode> found =
      _game.IsShown(screen) ? _game.FindAll(screen, node) : std::vector<VisibleNode>();
  onDecided();
  if (found.empty()) return false;
  _game.Down(found.front().center);
  _game.Up(found.front().center);
  return true;
}

}  // namespace tavinore
