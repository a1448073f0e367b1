#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "simulate/Simulation.h"

namespace tavinore {

inline constexpr int kGamesPerDay = 3;

using Games = std::vector<GameRecord>;

enum class Adapting {
  AsInPlay,  // Eased after a run of decent games and in the day's first, hardened past the best score.
  Never,
};

// Normal games of players in their first week, three a day, each game against new robots of the first level.
Games PlayNormalGames(Skill skill, int count, Adapting adapting = Adapting::AsInPlay);
// Tree games, with the best score forgotten after each period's worth of them.
Games PlayTreeGames(Skill skill, int count, const CardPolicy& cardPolicy = {});

// A casual newcomer's first day and the whole tree period after it. Days count from 1.
struct Career {
  static constexpr int kDays = 14;
  static constexpr int kNever = kDays + 1;

  int gamesToLevelUp = 0;
  int gamesToUnlockTree = 0;
  int treeFinishedDay = kNever;
  int tasksFinishedDay = kNever;  // Of the first week.
  int treePlace = 0;
  int level = 0;
  int goldEarned = 0;
  int propsEarned = 0;
};

// Three games a day, so many of them tree games. The player watches no ad, takes the free spin, the gift and
// every award, and spends only the props that tasks ask for.
Career PlayCareer(int treeGamesPerDay, unsigned seed);

// The value that so many percent of the samples stay below.
template <class Sample, class Measure>
int Percentile(const std::vector<Sample>& samples, Measure measure, int percent) {
  std::vector<int> values;
  for (const Sample& sample : samples) values.push_back(std::invoke(measure, sample));
  std::ranges::sort(values);
  return values.at(std::min(values.size() * percent / 100, values.size() - 1));
}

template <class Sample, class Measure>
int Median(const std::vector<Sample>& samples, Measure measure) {
  return Percentile(samples, measure, 50);
}

// Of a condition, the share of the samples that meet it.
template <class Sample, class Measure>
double Mean(const std::vector<Sample>& samples, Measure measure) {
  double sum = 0;
  for (const Sample& sample : samples) sum += std::invoke(measure, sample);
  return sum / static_cast<double>(samples.size());
}

inline bool EndsBeforeDrop25(const GameRecord& game) {
  return game.drops < 25;
}

inline bool FreezesByDrop50(const GameRecord& game) {
  return game.freezes > 0 && game.firstFreezeDrop <= 50;
}

inline bool TakesFirstPlace(const GameRecord& game) {
  return game.place == 1;
}

}  // namespace tavinore
