#pragma once

#include <memory>
#include <optional>

#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/GamesSdk.h"
#include "platform/sdk/ReportingSdks.h"
#include "platform/task/Task.h"

namespace tavinore {

// The SDKs of this run. They begin as the local ones, which send nothing off the machine; a port to a store,
// or a test, puts its own in their place before the game first uses them.
struct Sdks {
  Sdks();
  static Sdks& Get();

  std::unique_ptr<AdsSdk> ads;
  std::unique_ptr<GamesSdk> games;
  std::unique_ptr<ReviewSdk> review;
  std::unique_ptr<AnalyticsSdk> analytics;
  std::unique_ptr<CrashReportSdk> crashReport;
};

// Calls `request` with a completion notice, and gives what that notice brings. The notice may come after the
// waiter has been cancelled.
template <class Result, class Request>
Task<Result> AwaitNotice(Request request) {
  const auto result = std::make_shared<std::optional<Result>>();
  request([result](Result brought) { result->emplace(std::move(brought)); });
  co_await WaitUntil([&result] { return result->has_value(); });
  co_return std::move(**result);
}

}  // namespace tavinore
