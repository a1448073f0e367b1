/*
 * Reaches its goals by repeating small attempts: Persist lets frames pass, restarts the session if
 * the game has stopped, and calls an attempt until it returns true. Each attempt looks at the top
 * screen afresh and takes a step toward the goal, so none relies on the one before having worked.
 * Entering a mode, making a move and going home are such attempts, and finishing a game is a run
 * of moves that ends when the score falls.
 */
#include "endurance/CalmPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/flow/InitManager.h"
#include "engine/guide/GuideManager.h"
#include "platform/device/Device.h"
#include "play/board/BoardScreen.h"
#include "tree/event/TreeManager.h"

namespace tavinore::endurance {
namespace {

constexpr int kPause = Session::kSecond / 3;
// At a third of kSecond each, 600 attempts wait for about 200 kSecond, besides the frames that the
// attempts themselves take.
constexpr int kMostAttempts = 600;
constexpr int kMostMovesOfAGame = 150;
constexpr int kTapsOfAVisit = 8;

bool CanEnterTree() {
  return Device::IsOnline() && TreeManager::Instance().IsOpen();
}

std::optional<Move> GuidedMove(const GameView& view) {
  if (view.groups.empty()) return std::nullopt;
  // The lowest block of the target, by Index, is laid on the lowest block of the first group, and
  // the difference is the origin. A target block at row 4, column 3 and a shape block at row 0,
  // column 1 give row 4, column 2.
  const Block target =
      std::ranges::min(GuideManager::TargetOf(GuideManager::Instance().GetNowConf()), {}, &Block::Index);
  const Block first = std::ranges::min(view.groups.front().shape.Offsets(), {}, &Block::Index);
  return Move{view.groups.front().slot, {target.row - first.row, target.column - first.column}};
}

}  // namespace

std::optional<Move> CalmPlayer::Choose(Skill skill) {
  if (GuideManager::Instance().InGuide()) return GuidedMove(_session.Game().Game());
  SimulatedPlayer player(skill, _session.Chance().Between(1, 1'000'000));
  return player.Choose(Situation::Of(BoardScreen::Shown()->Logic()));
}

void CalmPlayer::Persist(std::string_view goal, const std::function<bool()>& attempt) {
  Driver& game = _session.Game();
  for (int i = 0; i < kMostAttempts; ++i) {
    game.Frames(kPause);
    if (!game.IsRunning()) _session.Restart();
    // While the game is still starting, a round only waits, but it counts toward kMostAttempts.
    if (InitManager::Instance().InitFinish && attempt()) return;
  }
  const BoardScreen* board = BoardScreen::Shown();
  throw std::runtime_error(fmt::format("there is no way to {} from [{}], with the board in state {}", goal,
                                       fmt::join(game.Screens(), ", "),
                                       board ? static_cast<int>(board->State()) : 0));
}

bool CalmPlayer::TryMove(Skill skill) {
  const GameView before = _session.Game().Game();
  const std::optional<Move> move = before.state == GameState::InGame ? Choose(skill) : std::nullopt;
  if (!move) return false;
  _session.Drop(move->slot, move->origin);
  if (!BoardScreen::Shown()) return false;
  const GameView after = _session.Game().Game();
  // The drop is judged by what changed. Either sign will do: should a new hand be dealt at once,
  // the number of groups does not fall, but the board differs.
  return after.board != before.board || after.groups.size() < before.groups.size();
}

void CalmPlayer::Dismiss(const std::string& screen) {
  // The back key does nothing during a lesson, which may begin under a dialog.
  if (GuideManager::Instance().InAllGuide() && _session.Tap("@btn_close")) return;
  // The buttons of these two leave the game.
  const bool onlyBack = screen == "UIExit" || screen == "UIGamePause";
  // Other screens get the back key half of the time, and also when TapAny returns false. A screen
  // that ignores one way may so yield to the other in a later attempt.
  if (onlyBack || _session.Chance().OneIn(2) || !_session.TapAny()) _session.Back();
}

void CalmPlayer::Enter(GameMode mode) {
  Persist("enter the game", [&] {
    const BoardScreen* board = BoardScreen::Shown();
    if (board && board->Mode() == mode) return true;
    const std::string top = _session.TopScreen();
    if (top == "UIHome") {
      _session.Tap(mode == GameMode::Tree ? "@btn_activity2" : "@btn_play");
    } else if (top == "UITree" && mode == GameMode::Tree) {
      _session.Tap("@img_play");
    } else {
      _session.Back();
    }
    return false;
  });
}

void CalmPlayer::MakeMove(std::optional<GameMode> mode, Skill skill) {
  Persist("make a move", [&] {
    // Asked anew in each attempt. If the tree cannot be entered, a wish for Tree leads to the
    // normal game.
    const bool toTree = mode == GameMode::Tree && CanEnterTree();
    const BoardScreen* board = BoardScreen::Shown();
    const std::string top = _session.TopScreen();
    if (board && top == board->Name()) {
      const bool stay =
          !mode || toTree == (board->Mode() == GameMode::Tree) || GuideManager::Instance().InAllGuide();
      if (stay) return TryMove(skill);
      _session.Back();
    } else if (board && top == "UIGameGuide") {
      if (TryMove(skill)) return true;
      _session.TapAny();
    } else if (top == "UIHome") {
      if (!_session.Tap(toTree ? "@btn_activity2" : "@btn_play")) _session.TapAny();
    } else if (top == "UITree" && toTree) {
      _session.Tap("@img_play");
    } else {
      Dismiss(top);
    }
    return false;
  });
}

void CalmPlayer::FinishGame(GameMode mode) {
  MakeMove(mode, Skill::Careless);
  for (int moves = 0, score = 0; moves < kMostMovesOfAGame; ++moves) {
    const int now = _session.Game().Game().data.nowScore;
    // The exchange keeps the new score and gives back the old one, so a fall shows that another
    // game has begun: 340 and then 0 returns, while 340 and then 340 goes on. A game that ends
    // with 0 points shows no fall, and the limit on moves bounds the loop.
    if (now < std::exchange(score, now)) return;
    MakeMove(mode, Skill::Careless);
  }
}

void CalmPlayer::Visit(std::string_view button) {
  Persist("go home", [this] {
    const std::string top = _session.TopScreen();
    const BoardScreen* board = BoardScreen::Shown();
    if (top == "UIHome") return true;
    // A guide does not let the player go.
    if (board && GuideManager::Instance().InAllGuide() && TryMove(Skill::Casual)) return false;
    Dismiss(top);
    return false;
  });
  if (!_session.Tap(button)) return;
  for (int taps = 0; taps < kTapsOfAVisit; ++taps) {
    _session.Game().Frames(2 * kPause);
    if (taps == 0) _session.Paint();
    // A tap may have led back to the home screen, where the same button opens the place again, so
    // that the remaining taps are not spent on the home screen itself.
    _session.TopScreen() == "UIHome" ? _session.Tap(button) : _session.TapAny();
  }
}

}  // namespace tavinore::endurance
