// The game is started on one damaged record or configuration file, and then used.

#include <fmt/format.h>

#include <algorithm>

#include "app/saved/CacheManager.h"
#include "app/saved/KeyConfig.h"
#include "endurance/CalmPlayer.h"
#include "endurance/GamePackage.h"
#include "endurance/JsonMutation.h"
#include "endurance/Saves.h"
#include "endurance/Trial.h"
#include "home/collect/CollectManager.h"
#include "home/lucky/LuckyManager.h"
#include "home/lucky/SurpriseLuckyManager.h"
#include "home/task/TaskManager.h"
#include "platform/core/Global.h"
#include "platform/host/HostState.h"
#include "support/TemporaryDirectory.h"
#include "tree/event/TreeManager.h"

namespace tavinore::endurance {
namespace {

constexpr int kWeek = 7 * 24 * 3600;
// The start plus the week that PlaySample passes to Restart, so a case takes up the sample at
// about the time where it left off.
constexpr std::int64_t kSampleTime = Saves::kStartTime + kWeek;
constexpr int kMovesOfASampleGame = 12;

// Leaves every feature with a record, and with something to claim.
void PlaySample(const std::filesystem::path& data, Journal& journal) {
  Saves::Write(data, Saves::Veteran());
  Session session(data, 1, Saves::kStartTime, journal);
  CalmPlayer calm(session);
  calm.FinishGame(GameMode::Tree);
  session.Restart(kWeek);
  calm.FinishGame(GameMode::Normal);
  for (const GameMode mode : {GameMode::Tree, GameMode::Normal}) {
    // These moves follow the finished games, so that the saved game of each mode has some play in
    // it.
    for (int move = 0; move < kMovesOfASampleGame; ++move) calm.MakeMove(mode);
  }
  session.Game().SetNetwork(false);
  // From here on the managers are called directly and not through the screens, to fill records
  // that a few games might leave empty.
  TreeManager::Instance().PushWater(300);
  TaskManager::Instance().AddTaskValue(TaskTypeEnum::BlockClear, 100'000, 0);
  CollectManager::Instance().AddCollect(200001, kSampleTime);
  SurpriseLuckyManager::Instance().Trigger();
  LuckyManager::Instance().Lucky();
  CacheManager::Instance().SaveMusic();
  CacheManager::Instance().SaveLanguage();
  Prefs::SetString(KeyConfig::TreeEndAward_Key,
                   Json::ToJson(std::vector{TreeEndAward{3, 2, "400002,1;0,300"}}));
  // The caller reads the records from the directory after this run, so the game is closed first.
  session.Game().Quit();
}

// Empty if the sample could not be played.
Saves::Store SampleStore(Trial& trial) {
  const TemporaryDirectory data;
  // The records come back through the files in the directory, which therefore has to outlive the
  // isolated run.
  return trial.Isolated([&] { PlaySample(data.Path(), trial.Notes()); }) ? Saves::Read(data.Path())
                                                                         : Saves::Store();
}

GameMode ModeOf(std::string_view name) {
  // The search heeds case, and any name without "Tree" counts as Normal, "SystemConf.json"
  // included.
  return name.find("Tree") == std::string_view::npos ? GameMode::Normal : GameMode::Tree;
}

// Uses every feature that the record or file of that name may bear on.
void Tour(Session& session, std::string_view name) {
  CalmPlayer calm(session);
  // The two files named here count as Normal by their names, so they get the games of both modes.
  if (ModeOf(name) == GameMode::Tree || name == "SystemConf.json" || name == "GameRobotConf.json") {
    calm.FinishGame(GameMode::Tree);
    calm.Visit("@btn_activity2");
  }
  if (ModeOf(name) == GameMode::Normal) {
    calm.FinishGame(GameMode::Normal);
    for (const char* button :
         {"@btn_lucky", "@btn_gift", "@btn_collect", "@btn_addGold", "@btn_task", "@btn_rank", "@btn_head"}) {
      calm.Visit(button);
    }
  }
  // After the restart the game has to go on from what it saved during the tour, with a week gone
  // by.
  session.Restart(kWeek);
  calm.MakeMove(ModeOf(name));
  session.CheckBoardAtRest();
}

Prefs::Value Damage(const Prefs::Value& value, Dice& dice, std::string& description) {
  // Text is changed as JSON in 39 of 40 cases. Any other value, and the fortieth text, is replaced
  // as a whole, where even the type may change: a number can become "1", and a text can become 20.
  if (const auto* text = std::get_if<std::string>(&value); text && !dice.OneIn(40)) {
    Mutation mutation = MutateJson(*text, dice);
    description = mutation.description;
    return mutation.text;
  }
  description = "another value";
  return dice.Pick(std::array<Prefs::Value, 5>{-1, 2, 20, std::numeric_limits<int>::max(), "1"});
}

}  // namespace

// Each case damages one record of the sample, plays on it, and then requires that no other record
// was set aside. Without a sample there are no cases.
void FuzzRecords(Trial& trial) {
  const Saves::Store sample = SampleStore(trial);
  if (sample.empty()) return;
  trial.ForEachCase([&](std::uint64_t seed) {
    Dice dice(seed);
    // A copy for each case, so that damage does not add up from one case to the next.
    Saves::Store store = sample;
    // The records take turns, but there is more to go wrong in the saved games, which get every fourth case.
    const auto record =
        seed % 4 == 0 ? store.find(seed % 8 == 0 ? KeyConfig::GameData_Key : KeyConfig::TreeGameData_Key)
                      : std::next(store.begin(), static_cast<int>((seed - seed / 4) % store.size()));
    // With ten records, seeds 1, 2 and 3 take the records at those positions, 4 takes the saved
    // tree game, and 5 goes on at position 5 - 1 = 4, so the fourth cases skip no record. Seed 8
    // takes the normal game. The sample must hold both saved games, since the iterator is
    // dereferenced here.
    auto& [key, value] = *record;
    std::string description;
    value = Damage(value, dice, description);
    trial.Notes().Describe(fmt::format("{}: {}", key, description));
    trial.Notes().Count("record: " + key);

    const TemporaryDirectory data;
    trial.Isolated([&] {
      Saves::Write(data.Path(), store);
      Session session(data.Path(), seed, kSampleTime, trial.Notes());
      const std::string& name = record->first;
      const auto isSetAside = [&name] {
        return Prefs::Get(name + "_Damaged_1") || Prefs::Get(name + "_damaged");
      };
      CalmPlayer(session).MakeMove(ModeOf(name));
      session.Paint();
      // A fresh record is nothing that the other trials do not play on.
      if (!isSetAside()) Tour(session, name);
      // Asked again, because the damage may have come to light only during the tour.
      trial.Notes().Count(isSetAside() ? "outcome: set aside" : "outcome: played on");
      session.Game().Quit();

      Saves::Store others = Saves::Read(data.Path());
      // The prefix also matches the copies that were set aside, such as the name with
      // "_Damaged_1", which are expected for this record. For the rest, being set aside is a
      // failure.
      std::erase_if(others, [&name](const auto& each) { return each.first.starts_with(name); });
      Saves::RequireNothingSetAside(others);
    });
  });
}

// Each case changes one configuration file and leaves the records whole. It passes if the game
// plays on, or if it throws after logging an error or after a failure that names the file.
void FuzzConfiguration(Trial& trial) {
  const Saves::Store sample = SampleStore(trial);
  if (sample.empty()) return;
  std::vector<std::string> files = GamePackage().List();
  std::erase_if(files, [](const std::string& path) { return !path.ends_with("Conf.json"); });

  trial.ForEachCase([&](std::uint64_t seed) {
    const TemporaryDirectory data;
    trial.Isolated([&] {
      Dice dice(seed);
      // The seeds go round the files in turn, while the dice choose the damage, so a file can be
      // damaged differently in each round.
      const std::string& path = files[seed % files.size()];
      const std::string name = std::filesystem::path(path).filename();
      const Mutation mutation = MutateJson(GamePackage().Read(path), dice);
      trial.Notes().Describe(fmt::format("{}: {}", name, mutation.description));
      trial.Notes().Count("file: " + name);

      // Half of the cases start from the sample, a quarter from the veteran's records and a
      // quarter from none.
      Saves::Write(data.Path(), dice.OneIn(2) ? sample : dice.OneIn(2) ? Saves::Veteran() : Saves::Store());
      Session session(data.Path(), seed, kSampleTime, trial.Notes());
      // The configuration is read from the first frame on, so there is time to change the package.
      session.onRestart = [&] {
        // Assets takes over the package, so each restart needs a new one with the same change. The
        // path and the mutation are held by reference, and are declared before the session so that
        // they outlive it.
        auto package = std::make_unique<GamePackage>();
        package->Replace(path, mutation.text);
        Assets::Open(std::move(package));
      };
      // The first start is no restart, so the changed package is put in place by hand.
      session.onRestart();
      try {
        Tour(session, name);
        trial.Notes().Count("outcome: played on");
      } catch (const std::exception&) {
        // A row may name a sprite or a text that is not there, which shows only where it is used.
        const bool logged = session.Game().ErrorCount() > 0;
        const bool refused = Global<HostState>().failure.value_or("").find(name) != std::string::npos;
        // An exception with neither trace is passed on, so the case does not count as handled.
        if (!logged && !refused) throw;
        trial.Notes().Count(refused ? "outcome: refused, naming the file" : "outcome: fault logged");
      }
    });
  });
}

}  // namespace tavinore::endurance
