#pragma once

#include <functional>
#include <optional>

#include "playtest/Driver.h"
#include "support/TemporaryDirectory.h"

namespace tavinore {

// The whole game for a benchmark: started on a fresh data directory at a fixed time, past the guides, with
// every manager loaded.
class BenchGame {
 public:
  // `prepare` may add to the store before the game reads it.
  explicit BenchGame(Driver::Options options = {}, const std::function<void()>& prepare = [] {});

  // Makes the store in that directory a returning player's.
  static void SkipGuides(
      const std::filesystem::path& directory, const std::function<void()>& prepare = [] {});

  Driver* operator->() { return &*_driver; }
  Driver& operator*() { return *_driver; }

 private:
  TemporaryDirectory _data;
  std::optional<Driver> _driver;
};

}  // namespace tavinore
