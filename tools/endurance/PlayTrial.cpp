#include "endurance/Ledger.h"
#include "endurance/RandomPlayer.h"
#include "endurance/Saves.h"
#include "endurance/Trial.h"
#include "support/TemporaryDirectory.h"

namespace tavinore::endurance {

// Odd seeds start as a new player, even ones with the tree event unlocked.
void PlayAtRandom(Trial& trial) {
  trial.ForEachCase([&trial](std::uint64_t seed) {
    const TemporaryDirectory data;
    trial.Isolated([&] {
      if (seed % 2 == 0) Saves::Write(data.Path(), Saves::Veteran());
      Ledger ledger;
      Session session(data.Path(), seed, Saves::kStartTime, trial.Notes());
      session.onFrame = [&] { ledger.Audit(session); };
      session.onRestart = [&] { ledger.Reopen(); };
      RandomPlayer(session).Play(trial.Asked().frames);
      session.Game().Quit();
      Saves::RequireNothingSetAside(Saves::Read(data.Path()));
    });
  });
}

}  // namespace tavinore::endurance
