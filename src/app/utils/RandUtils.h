#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace tavinore {

// The one generator of the game logic.
namespace RandUtils {

// Both ends included. An empty range (max one below min) gives min; a reversed one throws.
int GetRandomInt(int min, int max);
int GetRandomIntSafe(int min, int max);
double GetRandomDouble(double scale);
void SetSeed(std::uint64_t seed);

// One element, each as likely as its weight says; null when the walk finds none. A total below 0 counts as 0,
// and then the first element with a positive weight is taken.
template <class T, class WeightOf>
const T* WeightedDraw(const std::vector<T>& items, WeightOf weightOf) {
  std::int64_t total = 0;
  for (const T& item : items) total += weightOf(item);
  std::int64_t remaining = GetRandomInt(0, std::max(Saturate(total), 0) - 1);
  for (const T& item : items) {
    if (remaining < weightOf(item)) return &item;
    remaining -= weightOf(item);
  }
  return nullptr;
}

// One element, all equally likely; null when there is none.
template <class T>
const T* Draw(const std::vector<T>& items) {
  return items.empty() ? nullptr : &items[GetRandomInt(0, static_cast<int>(items.size()) - 1)];
}

}  // namespace RandUtils

namespace ListExtension {

// From a generator of its own, so that shuffling leaves the game's draws as they were.
std::size_t RandomIndex(std::size_t count);

template <class T>
std::vector<T>& Random(std::vector<T>& list) {
  for (std::size_t i = 0; i < 2 * list.size(); ++i) {
    const std::size_t first = RandomIndex(list.size());
    std::swap(list[first], list[RandomIndex(list.size())]);
  }
  return list;
}

}  // namespace ListExtension
}  // namespace tavinore
