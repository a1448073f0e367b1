// One player's store through a row of lives, each ended by SIGKILL at a moment that the game cannot foresee.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "app/flow/InitManager.h"
#include "app/saved/KeyConfig.h"
#include "app/utils/Require.h"
#include "app/utils/StringUtils.h"
#include "endurance/Ledger.h"
#include "endurance/RandomPlayer.h"
#include "endurance/Saves.h"
#include "endurance/Trial.h"
#include "engine/board/GameAlgorithm.h"
#include "engine/guide/GuideManager.h"

#include "play/board/BoardScreen.h"
#include "support/TemporaryDirectory.h"

namespace tavinore::endurance {
namespace {

constexpr int kLivesOfAPlayer = 50;
constexpr int kLongestLifeMicroseconds = 900'000;
constexpr std::array kGameKeys{KeyConfig::GameData_Key, KeyConfig::TreeGameData_Key};  // By GameMode.

// The last values that something has had. A kill in the middle of a change leaves them all readable.
template <class T>
class Recent {
 public:
  void Add(const T& value) {
    if (_end > _begin && _values[(_end - 1) % _values.size()] == value) return;
    _values[_end % _values.size()] = value;
    ++_end;
  }
  void KeepOnlyLast() { _begin = _end > 0 ? _end - 1 : 0; }
  bool Contains(const T& value) const {
    for (std::size_t i = _begin; i < _end; ++i) {
      if (_values[i % _values.size()] == value) return true;
    }
    return false;
  }

 private:
  std::array<T, 1024> _values{};
  std::atomic<std::size_t> _begin = 0;
  std::atomic<std::size_t> _end = 0;
};

using Hash = std::size_t;
constexpr Hash kNoGame = 0;

// What the killed process had seen since the start of its last move.
struct Witness {
  std::array<Recent<Hash>, kGameKeys.size()> boards;
  Recent<Hash> worth;
  std::atomic<std::int64_t> time = Saves::kStartTime;
};

Hash HashOf(const auto& values) {
  return std::hash<std::string>()(fmt::format("{}", fmt::join(values, ",")));
}

GameData StoredGame(std::string_view key) {
  const std::string text = Prefs::GetString(key);
  return text.empty() ? GameData{} : Json::ToObject<GameData>(text);
}

Hash StoredBoard(std::string_view key) {
  const GameData game = StoredGame(key);
  return game.start ? HashOf(StringUtils::ToInts(game.blocks)) : kNoGame;
}

// The board of a game on screen is taken from the game itself, so that a move that is not saved is missed.
void Observe(Witness& witness) {
  const BoardScreen* screen = GuideManager::Instance().InGuide() ? nullptr : BoardScreen::Shown();
  for (std::size_t mode = 0; mode < kGameKeys.size(); ++mode) {
    witness.boards.at(mode).Add(StoredBoard(kGameKeys.at(mode)));
    if (!screen || screen->Mode() != static_cast<GameMode>(mode) || !screen->Logic().Data().start) continue;
    std::array<int, kCellCount> cells{};
    for (const Block cell : kAllBlocks) cells.at(cell.Index()) = GameAlgorithm::Instance().GetColor(cell);
    witness.boards.at(mode).Add(HashOf(cells));
  }
  witness.worth.Add(HashOf(Ledger::ReadAccount().Worth()));
  witness.time = Clock::WallMilliseconds() / 1000;
}

void Live(const std::filesystem::path& data, std::uint64_t seed, Witness& witness, Journal& journal) {
  Ledger ledger;
  Session session(data, seed, witness.time, journal);
  session.onFrame = [&] {
    ledger.Audit(session);
    Observe(witness);
  };
  session.onRestart = [&] { ledger.Reopen(); };
  session.beforeMove = [&] {
    // The script's frames take no time, but the disk keeps up with a person.
    Prefs::WaitForDisk();
    for (Recent<Hash>& boards : witness.boards) boards.KeepOnlyLast();
    witness.worth.KeepOnlyLast();
  };
  RandomPlayer(session).Play(std::numeric_limits<int>::max());
}

void CheckSurvivor(const std::filesystem::path& data, std::uint64_t seed, const Witness& witness,
                   Journal& journal) {
  Saves::Read(data);
  Session session(data, seed, witness.time, journal);
  // No frame has run, so the store is still as the kill left it.
  for (std::size_t mode = 0; mode < kGameKeys.size(); ++mode) {
    Require(witness.boards.at(mode).Contains(StoredBoard(kGameKeys.at(mode))),
            fmt::format("{} is older than the move that was in progress", kGameKeys.at(mode)));
  }
  const Ledger::Account left = Ledger::ReadAccount();
  Require(witness.worth.Contains(HashOf(left.Worth())),
          "gold or props are older than the move that was in progress");
  if (left.held != left.Worth()) journal.Count("killed with an award unpaid");

  for (int start = 0; start < 2; ++start) {
    if (start > 0) session.Restart();
    session.Game().WaitUntil([] { return InitManager::Instance().InitFinish; });
    const Ledger::Account now = Ledger::ReadAccount();
    Require(now.held == left.Worth() && now.Worth() == now.held,
            "starting up did not pay what was owed, once");
  }

  const GameData stored = StoredGame(KeyConfig::GameData_Key);
  std::optional<int> resumedScore;
  session.onFrame = [&] {
    const BoardScreen* screen = BoardScreen::Shown();
    if (screen && screen->Mode() == GameMode::Normal && !resumedScore)
      resumedScore = screen->Logic().Data().nowScore;
  };
  CalmPlayer calm(session);
  calm.MakeMove(GameMode::Normal);
  Require(!stored.start || resumedScore >= stored.nowScore, "the stored game was not resumed");
  if (stored.start) journal.Count("check: game resumed");
  calm.MakeMove(GameMode::Tree);
  session.Game().Quit();
  Saves::RequireNothingSetAside(Saves::Read(data));
}

}  // namespace

void KillAtRandom(Trial& trial) {
  std::optional<TemporaryDirectory> data;
  std::optional<Shared<Witness>> witness;
  int lives = 0;
  trial.ForEachCase([&](std::uint64_t seed) {
    if (lives++ % kLivesOfAPlayer == 0) {
      data.emplace();
      witness.emplace();
      // Every second player is a new one.
      const bool isVeteran = (lives / kLivesOfAPlayer) % 2 == 0;
      trial.Isolated([&] {
        if (isVeteran) Saves::Write(data->Path(), Saves::Veteran());
        const Session session(data->Path(), seed, Saves::kStartTime, trial.Notes());
        Observe(**witness);
      });
    }
    const std::chrono::microseconds life(Dice(seed).Between(0, kLongestLifeMicroseconds));
    trial.Isolated([&] { Live(data->Path(), seed, **witness, trial.Notes()); }, life);
    trial.Notes().Note("SIGKILL");

    // The check runs on a copy, so that the next life, too, starts on what the kill left.
    const TemporaryDirectory copy;
    std::filesystem::copy(data->Path(), copy.Path(), std::filesystem::copy_options::recursive);
    trial.Isolated([&] { CheckSurvivor(copy.Path(), seed, **witness, trial.Notes()); });
  });
}

}  // namespace tavinore::endurance
