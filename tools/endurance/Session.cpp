/*
 * Plays a game through simulated touches, the back key and restarts, notes these in a journal and
 * watches that the game stays consistent. Taps choose among the nodes that a raycast shows to be
 * pressable now, and a carry needs a group waiting in its slot. The driver calls back at the end
 * of a frame, where faults, counts, newly reached screens and the home screen are checked before
 * the owner's hook runs. The wait for a resting board steps frames itself, so those checks go on
 * during it.
 */
#include "endurance/Session.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/flow/InitManager.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/Require.h"
#include "engine/guide/GuideManager.h"
#include "platform/host/SystemScreen.h"
#include "play/board/BoardScreen.h"
#include "services/props/PropManager.h"

namespace tavinore::endurance {
namespace {

// One screen is shown before the other is hidden, so they may be seen together for a moment.
constexpr int kLongestHandover = Session::kSecond;
constexpr int kLongestMove = 12 * Session::kSecond;
constexpr int kRest = Session::kSecond;

constexpr std::array<std::string_view, 11> kNeverWithHome{
    "UIGame",     "UIGameDie",        "UIGameGuide",     "UIGamePause", "UIGameResult",   "UITree",
    "UITreeGame", "UITreeGameResult", "UIGameMagicTime", "UIBuyProp",   "UISurpriseLucky"};
// They lie over or under other screens and take few touches or none.
constexpr std::array<std::string_view, 3> kScenery{"UIBg", "UIEffect", "UIBottomMenu"};

bool Contains(const auto& names, std::string_view name) {
  return std::ranges::find(names, name) != names.end();
}

// The front hit may be a plain child such as a label, so the search climbs to the nearest ancestor
// with handlers, and the node counts only if it is that ancestor. A button covered at its centre
// by something else is left out.
bool IsPressedAtCentre(const VisibleNode& visible) {
  if (!visible.node->Handlers() || !visible.node->IsInteractable()) return false;
  const auto hits = Scene::Raycast(visible.center);
  Ref<Node> receiver = hits.empty() ? nullptr : hits.front();
  while (receiver && !receiver->Handlers()) receiver = receiver->Parent();
  return receiver == visible.node;
}

bool ShowsTheRecord(const GameView& view) {
  const auto isInRecord = [&view](const GameView::Group& group) {
    const BlockGroupCacheItem* item = view.data.GroupInSlot(group.slot);
    return item && item->id == group.id && item->color == group.color;
  };
  if (view.painted != view.board) return false;
  // The main guide's groups are in no record.
  if (GuideManager::Instance().InGuide()) return view.groups.size() == 1;
  // The sizes must match as well, since all_of looks only at the shown groups: two correct groups
  // would pass against a record of three.
  return view.groups.size() == view.data.blockGroupItems.size() &&
         std::ranges::all_of(view.groups, isInRecord);
}

}  // namespace

Session::Session(const std::filesystem::path& directory, std::uint64_t seed, std::int64_t time,
                 Journal& journal)
    : _journal(journal), _dice(seed) {
  // The callback holds `this`, so the session must stay at its address. _game is the last member
  // and so is destroyed first, while the members that the callback uses are still alive.
  _game.emplace(Driver::Options{
      .dataDirectory = directory, .seed = seed, .time = time, .endOfFrame = [this] { EndOfFrame(); }});
}

// With UIBg, UIHome and UIEffect shown, dropping the scenery leaves UIHome. Empty when nothing but
// scenery is up.
std::string Session::TopScreen() const {
  std::vector<std::string> screens = _game->Screens();
  std::erase_if(screens, [](const std::string& screen) { return Contains(kScenery, screen); });
  return screens.empty() ? "" : screens.back();
}

std::vector<VisibleNode> Session::Buttons() const {
  std::vector<VisibleNode> buttons;
  for (const Ref<Node>& canvas : {Scene::Canvas(), Scene::Overlay()}) {
    std::ranges::copy_if(VisibleNodes(canvas), std::back_inserter(buttons), IsPressedAtCentre);
  }
  return buttons;
}

void Session::Tap(const VisibleNode& button) {
  _journal.Note("tap " + button.path);
  _game->Down(button.center);
  _game->Up(button.center);
}

bool Session::TapAny() {
  const std::vector<VisibleNode> buttons = Buttons();
  if (!buttons.empty()) Tap(_dice.Pick(buttons));
  return !buttons.empty();
}

bool Session::Tap(std::string_view name) {
  const std::vector<VisibleNode> buttons = Buttons();
  // Matches the end of the path, so "Close" also finds a node called "BtnClose". The first match
  // wins, and those on the canvas come before those on the overlay.
  const auto button =
      std::ranges::find_if(buttons, [name](const VisibleNode& each) { return each.path.ends_with(name); });
  if (button != buttons.end()) Tap(*button);
  return button != buttons.end();
}

void Session::Back() {
  _journal.Note("back on " + TopScreen());
  _game->Back();
}

std::optional<Vec2> Session::Carry(int slot, Block origin) {
  if (!BoardScreen::Shown()) return std::nullopt;
  if (std::ranges::count(_game->Game().groups, slot, &GameView::Group::slot) == 0) return std::nullopt;
  // Both tests come first, so the hook and the note mark only carries that are really tried. The
  // finger is still down on return; Drop lifts it.
  if (beforeMove) beforeMove();
  _journal.Note(fmt::format("carry slot {} to row {}, column {}", slot, origin.row, origin.column));
  return _game->Carry(slot, origin);
}

void Session::Drop(int slot, Block origin) {
  if (const auto finger = Carry(slot, origin)) _game->Up(*finger);
}

void Session::Restart(int secondsAway) {
  _journal.Note(fmt::format("restart after {} s", secondsAway));
  _journal.Count("restart");
  _game->Restart(secondsAway);
  if (onRestart) onRestart();
}

void Session::CheckBoardAtRest() {
  _journal.Note("rest");
  // `resting` counts matching frames in a row, and one mismatch sets it back to 0. The time limit
  // is tested only on a mismatch, so a matching run that began before the limit may finish after
  // it.
  for (int frames = 0, resting = 0; resting < kRest; ++frames) {
    const BoardScreen* board = BoardScreen::Shown();
    if (!_game->IsRunning() || !board || !board->CheckGame() || !SystemScreen::Presented().empty()) return;
    const GameView view = _game->Game();
    resting = ShowsTheRecord(view) ? resting + 1 : 0;
    if (resting == 0 && frames > kLongestMove) {
      throw std::runtime_error(
          fmt::format("at rest the screen has {} groups and the cells\n{}\nbut the record has {} and\n{}",
                      view.groups.size(), fmt::join(view.painted, ""), view.data.blockGroupItems.size(),
                      fmt::join(view.board, "")));
    }
    _game->Frames(1);
  }
  _journal.Count("check: board at rest");
}

void Session::EndOfFrame() {
  _journal.CountFrame();
  // Comes before the start-up test, so that a fault logged during loading throws too; the managers
  // below are read only once start-up is finished.
  Require(_game->ErrorCount() == 0, "the game logged a fault");
  if (!InitManager::Instance().InitFinish) return;
  Require(PlayerInfoManager::Instance().GetGold() >= 0, "gold is negative");
  for (const int prop : {PropId::BooomPropId, PropId::RefreshPropId}) {
    Require(PropManager::Instance().GetPropCnt(prop) >= 0, "a prop's count is negative");
  }
  const std::vector<std::string> screens = _game->Screens();
  CountArrivals(screens);
  CheckHome(screens);
  if (onFrame) onFrame();
}

void Session::CountArrivals(const std::vector<std::string>& screens) {
  std::set<std::string> present;
  for (const std::string& screen : screens) present.insert("screen: " + screen);
  if (const BoardScreen* board = BoardScreen::Shown()) {
    if (board->InFreeze()) present.insert("state: freeze in " + board->Name());
    if (board->Phase() == GameState::Wait_Start) present.insert("state: game over in " + board->Name());
    if (board->Logic().Data().reviveCnt > 0) present.insert("state: revived game in " + board->Name());
    if (board->Logic().Data().refreshCnt > 0) present.insert("state: refreshed game in " + board->Name());
  }
  const GuideManager& guide = GuideManager::Instance();
  if (guide.InGuide()) present.insert("state: main guide");
  if (guide.InPropGuide()) present.insert("state: refresh lesson");
  if (guide.InFreezeGuide()) present.insert("state: freeze lesson");

  // Only what was absent at the last look is counted: a screen up for 100 frames counts once, and
  // again if it goes and returns.
  for (const std::string& each : present) {
    if (_present.contains(each)) continue;
    _journal.Count(each);
    _journal.Note("    " + each);
  }
  _present = std::move(present);
}

void Session::CheckHome(const std::vector<std::string>& screens) {
  if (!SystemScreen::Presented().empty()) return;  // The game stands still.
  const bool cluttered =
      Contains(screens, "UIHome") && std::ranges::any_of(screens, [](const std::string& screen) {
        return Contains(kNeverWithHome, screen);
      });
  // Counts frames in a row. One uncluttered frame clears it, whereas a system screen leaves it as
  // it was.
  _framesCluttered = cluttered ? _framesCluttered + 1 : 0;
  if (_framesCluttered > kLongestHandover) {
    throw std::runtime_error(fmt::format("the home screen is shown among [{}]", fmt::join(screens, ", ")));
  }
}

}  // namespace tavinore::endurance
