#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/Global.h"
#include "playtest/Driver.h"
#include "support/TemporaryDirectory.h"

namespace tavinore {

// The whole game, started on a fresh data directory at a fixed time. A fault that the game logs fails the
// test. A fixture that wants another language, seed or time changes `options` in its constructor.
class GameTest : public testing::Test {
 protected:
  static constexpr std::int64_t kStartTime = 1'749'643'200;  // Wednesday 11 June 2025, noon in UTC.

  GameTest() {
    if (const char* zone = std::getenv("TZ")) _outerTimeZone = zone;
    SetTimeZone("UTC");
  }
  ~GameTest() override {
    game.reset();
    SetTimeZone(_outerTimeZone);
  }

  void SetUp() override { Start(); }
  // On the data directory of the options, as the fixture does.
  void Start() {
    if (!newPlayer) {
      Prefs::Open(options.dataDirectory);
      Prefs::SetString("Guide_Key", R"({"guideState":7,"freezeGuide":true})");
      DestroyGlobals();
    }
    game.emplace(options);
  }
  void TearDown() override {
    if (!game) return;
    game->Quit();
    EXPECT_EQ(game->ErrorCount(), expectedFaults) << "The faults are on standard error.";
  }

  static void SetTimeZone(const std::optional<std::string>& zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  TemporaryDirectory data;
  Driver::Options options{.dataDirectory = data.Path(), .time = kStartTime};
  std::optional<Driver> game;
  int expectedFaults = 0;
  bool newPlayer = false;  // Otherwise the guides have been given, and the game starts on the home screen.

 private:
  std::optional<std::string> _outerTimeZone;
};

}  // namespace tavinore
