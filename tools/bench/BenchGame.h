#pragma once

#include "app/flow/InitManager.h"
#include "playtest/Driver.h"
#include "support/TemporaryDirectory.h"

namespace tavinore {

// The whole game for a benchmark: started on a fresh data directory at a fixed time, with every manager
// loaded.
class BenchGame {
 public:
  BenchGame() {
    _driver.WaitUntil([] { return InitManager::Instance().InitFinish; });
  }

  Driver* operator->() { return &_driver; }

 private:
  static constexpr std::int64_t kStartTime = 1'749'643'200;

  TemporaryDirectory _data;
  Driver _driver{{.dataDirectory = _data.Path(), .time = kStartTime}};
};

}  // namespace tavinore
