#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "endurance/Journal.h"
#include "endurance/Shared.h"

namespace tavinore::endurance {

// A run of cases with consecutive seeds. Whatever touches the game does so in a process of its own, so that a
// crash, a sanitizer's finding or a hang fails that case, with its seed and last actions, and the rest go on.
class Trial {
 public:
  struct Settings {
    std::uint64_t seed = 1;
    int cases = 1;
    int frames = 50'000;  // Of each case of the random player.
  };

  explicit Trial(Settings settings) : _settings(settings) {}

  const Settings& Asked() const { return _settings; }
  Journal& Notes() const { return *_journal; }

  void ForEachCase(const std::function<void(std::uint64_t seed)>& run);
  // False when `work` threw, crashed or hung. Being killed after `lifetime`, if it has one, is no failure.
  bool Isolated(const std::function<void()>& work, std::optional<std::chrono::microseconds> lifetime = {});
  // Prints the figures, and says whether nothing failed.
  bool Report() const;

 private:
  Settings _settings;
  Shared<Journal> _journal;
  std::uint64_t _seed = 0;
  int _failures = 0;
};

void PlayAtRandom(Trial& trial);
void KillAtRandom(Trial& trial);
void FuzzRecords(Trial& trial);
void FuzzConfiguration(Trial& trial);
void FuzzPackage(Trial& trial);
void ResumeMidMove(Trial& trial);

}  // namespace tavinore::endurance
