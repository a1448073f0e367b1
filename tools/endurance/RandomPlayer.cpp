/*
 * Drives the game with random input until a number of frames has passed. Play alternates PlaySpell
 * with a check of the resting board and a calm move, which shows that the game can still go on. A
 * spell draws its own mix of sensible actions from PlayOn and disturbances from MakeMischief, and
 * restarts the game if an action has ended it. The choices come from the session's dice, so
 * adding, removing or reordering a draw changes what a seed plays from there on. Network, ads and
 * clock keep their state across spells until MendDevice resets them.
 */
#include "endurance/RandomPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/sdk/local/LocalAds.h"
#include "platform/ui/InputField.h"
#include "play/board/BoardScreen.h"

namespace tavinore::endurance {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kActionsPerPicture = 30;

}  // namespace

void RandomPlayer::Play(int frames) {
  const std::int64_t end = _session.Notes().Frames() + frames;
  // The count is looked at only between spells, so the last spell and its calm move may run past
  // the end.
  while (_session.Notes().Frames() < end) {
    PlaySpell();
    _session.CheckBoardAtRest();
    _session.Notes().Note("calm down");
    _calm.MakeMove();
    _session.Notes().Count("check: way forward");
  }
}

void RandomPlayer::PlaySpell() {
  // About one spell in four keeps the faults of the one before, so that they can also meet the
  // start of a spell.
  if (!_dice.OneIn(4)) MendDevice();
  // The mode mostly stays the same from spell to spell, which lets one game get far.
  if (_dice.OneIn(3)) _mode = _dice.Pick(std::array{GameMode::Normal, GameMode::Tree});
  if (_dice.OneIn(5)) {
    // The doubled entry gives the wheel two chances in five. Overall about a fifth of the spells
    // start with a visit, three fifths with a move, and the rest wherever the last one ended.
    _calm.Visit(
        _dice.Pick(std::array{"@btn_lucky", "@btn_lucky", "@btn_gift", "@btn_task", "@btn_activity2"}));
  } else if (!_dice.OneIn(4)) {
    _calm.MakeMove(_mode);
  }
  // A 1 makes the whole spell mischief, while 100 leaves it almost entirely to real play.
  const int mischiefOneIn = _dice.Pick(std::array{1, 3, 10, 30, 100});
  const int longestPause = _dice.Pick(std::array{2, 10, 25, 50});
  const Skill skill = _dice.Pick(std::array{Skill::Careless, Skill::Casual, Skill::Strong});
  for (int actions = _dice.Between(20, 150); actions > 0; --actions) {
    _dice.OneIn(mischiefOneIn) ? MakeMischief() : PlayOn(skill);
    // The pause can be zero frames, so that the next action comes before the game has reacted to
    // this one.
    _session.Game().Frames(_dice.Between(0, longestPause));
    if (!_session.Game().IsRunning()) _session.Restart();
    if (_dice.OneIn(kActionsPerPicture)) _session.Paint();
  }
}

// The tree event needs the network, and stays closed until the clock is back in its period.
void RandomPlayer::MendDevice() {
  _session.Notes().Note(fmt::format("network on, ads fill, clock {}", _secondsBehind));
  _session.Game().SetNetwork(true);
  LocalAds::SetMode(LocalAds::Mode::Fill);
  // The exchange hands over the seconds and clears them in one step, so a second mending does not
  // move the clock again. The note above has to read them first.
  _session.Game().MoveClock(std::exchange(_secondsBehind, 0));
}

void RandomPlayer::PlayOn(Skill skill) {
  const BoardScreen* board = BoardScreen::Shown();
  const std::string top = _session.TopScreen();
  if (board && (top == board->Name() || top == "UIGameGuide")) {
    // The guide lies over the board and still lets groups be dropped. Without a move the board is
    // left to finish what it is doing, but the guide gets a tap below.
    if (const auto move = _calm.Choose(skill)) return _session.Drop(move->slot, move->origin);
    if (top == board->Name()) return;
  }
  if (top == "UIHome" && _dice.OneIn(3)) return _calm.MakeMove(_mode);
  // An ad pays only for being watched.
  if (top == "Ad" && !_dice.OneIn(4)) _session.Game().Frames(4 * Session::kSecond);
  _session.TapAny();
}

void RandomPlayer::MakeMischief() {
  struct Mischief {
    int weight;
    void (*make)(RandomPlayer&);
  };
  static constexpr std::array<Mischief, 11> kMischief{{
      {30, [](RandomPlayer& self) { self._session.TapAny(); }},
      {14, [](RandomPlayer& self) { self._session.Back(); }},
      {14, [](RandomPlayer& self) { self.DropAnywhere(); }},
      {10, [](RandomPlayer& self) { self.InterruptDrag(); }},
      {10, [](RandomPlayer& self) { self.TapTwice(); }},
      {8, [](RandomPlayer& self) { self.Swipe(); }},
      {3, [](RandomPlayer& self) { self.Type(); }},
      {4, [](RandomPlayer& self) { self.ChangeNetwork(); }},
      {3, [](RandomPlayer& self) { self.ChangeAds(); }},
      {3, [](RandomPlayer& self) { self.MoveClock(); }},
      {1, [](RandomPlayer& self) { self.Restart(); }},
  }};
  // The weights add up to 100, so each is a percentage and every draw finds an entry. A draw of 45
  // falls to 15, then 1, then -13, and so picks DropAnywhere. Changing one weight means adjusting
  // another, or the last entries become unreachable or some draws do nothing.
  int percent = _dice.Between(1, 100);
  for (const Mischief& mischief : kMischief) {
    percent -= mischief.weight;
    if (percent <= 0) return mischief.make(*this);
  }
}

void RandomPlayer::DropAnywhere() {
  // Origins reach from two cells before the board to one past its last row or column.
  _session.Drop(_dice.Between(0, kSlotCount - 1),
                {_dice.Between(-2, kBoardSize), _dice.Between(-2, kBoardSize)});
}

// The group stays in the air while the last move finishes, or something else happens.
void RandomPlayer::InterruptDrag() {
  const auto move = BoardScreen::Shown() ? _calm.Choose(Skill::Casual) : std::nullopt;
  const auto finger = move ? _session.Carry(move->slot, move->origin) : std::nullopt;
  if (!finger) return;
  _session.Game().Frames(_dice.Between(0, 2 * Session::kSecond));
  // This may start another drag while the first group is still held, or even restart the game. The
  // finger is lifted afterwards in any case.
  if (_dice.OneIn(2)) MakeMischief();
  _session.Notes().Note("release");
  _session.Game().Up(*finger);
}

// The second touch comes before the first has had its effect: on the same button, another, or the back key.
void RandomPlayer::TapTwice() {
  // The list is taken before the first tap, so the second can go to a button which that tap is
  // about to remove.
  const std::vector<VisibleNode> buttons = _session.Buttons();
  if (buttons.empty()) return;
  const VisibleNode first = _dice.Pick(buttons);
  _session.Tap(first);
  if (_dice.OneIn(3)) return _session.Back();
  _session.Tap(_dice.OneIn(2) ? first : _dice.Pick(buttons));
}

void RandomPlayer::Swipe() {
  const Vec2 from = AnyPoint();
  // With equal ends it is a press that does not travel.
  const Vec2 to = _dice.OneIn(3) ? from : AnyPoint();
  _session.Notes().Note(fmt::format("swipe from {} {} to {} {}", from.x, from.y, to.x, to.y));
  _session.Game().Drag(from, to, _dice.Between(1, 8));
}

void RandomPlayer::Type() {
  if (!InputField::Focused()) return;
  // A plain name, blanks only, format and escape characters, a long name in wide characters,
  // right-to-left script, and an emoji beyond the basic Unicode plane.
  const std::string_view text =
      _dice.Pick(std::array{"Ann", "  ", "{0}%s\"\\", "名字很长很长很长很长", "مرحبا", "🙂"});
  _session.Notes().Note(fmt::format("type {}", text));
  _session.Game().Type(text);
}

void RandomPlayer::ChangeNetwork() {
  const bool online = !_dice.OneIn(4);
  _session.Notes().Note(online ? "network on" : "network off");
  if (!online) _session.Notes().Count("network lost");
  _session.Game().SetNetwork(online);
}

void RandomPlayer::ChangeAds() {
  using enum LocalAds::Mode;
  const LocalAds::Mode mode = _dice.Pick(std::array{Fill, Fill, Fill, None, Fail});
  _session.Notes().Note(mode == Fill ? "ads fill" : mode == None ? "ads none" : "ads fail");
  if (mode != Fill) _session.Notes().Count("ads broken");
  LocalAds::SetMode(mode);
}

void RandomPlayer::MoveClock() {
  const int seconds = AnyTimeSpan() * (_dice.OneIn(2) ? -1 : 1);
  // Turning back adds to the debt and turning forward pays it off, but never below zero. From 0,
  // an hour back gives 3600, a minute forward then leaves 3540, and a day forward leaves 0. Time
  // gained beyond that is not taken back by MendDevice.
  _secondsBehind = std::max(0.0, _secondsBehind - seconds);
  _session.Notes().Note(fmt::format("clock {}", seconds));
  _session.Notes().Count(seconds < 0 ? "clock turned back" : "clock turned forward");
  _session.Game().MoveClock(seconds);
}

void RandomPlayer::Restart() {
  _session.Restart(_dice.OneIn(2) ? 0 : AnyTimeSpan());
}

Vec2 RandomPlayer::AnyPoint() {
  const auto along = [this](float side) {
    return static_cast<float>(_dice.Between(0, static_cast<int>(side)));
  };
  return {along(Scene::ScreenSize().x), along(Scene::ScreenSize().y)};
}

int RandomPlayer::AnyTimeSpan() {
  // The upper limit is drawn first, because a single draw over 40 days would hardly ever give a
  // span of minutes. The repeated entries make limits of up to a day four times as likely as the
  // longer two together.
  return _dice.Between(
      1, _dice.Pick(std::array{60, 60, kHour, kHour, kHour, kDay, kDay, kDay, 8 * kDay, 40 * kDay}));
}

}  // namespace tavinore::endurance
