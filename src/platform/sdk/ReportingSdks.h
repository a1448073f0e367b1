#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The services that the game only tells things to. Every notice comes on the main loop.
namespace tavinore {

class AnalyticsSdk {
 public:
  static constexpr std::string_view kAvailable = "Available";
  static constexpr std::string_view kSignUpMethod = "sign_up_method";

  virtual ~AnalyticsSdk() = default;
  // The status is kAvailable, or the name of what is wrong.
  virtual void CheckAndFixDependencies(std::function<void(std::string status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
  virtual void LogEvent(std::string_view name) = 0;
};

class CrashReportSdk {
 public:
  virtual ~CrashReportSdk() = default;
  virtual void SetDebugMode(bool debug) = 0;
  virtual void SetUserId(std::string_view id) = 0;
  virtual void InitWithAppId(std::string_view appId) = 0;
  // From now on every fault (see Log) is reported.
  virtual void EnableExceptionHandler() = 0;
  virtual void ReportException(std::string_view name, std::string_view message,
                               std::string_view stackTrace) = 0;
};

struct ReviewInfo {
  std::string token;
};

// The store's in-app review. Whether the player is really asked is the store's decision, and it does not
// tell.
class ReviewSdk {
 public:
  virtual ~ReviewSdk() = default;
  // Empty after an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool launched)> done) = 0;
};

}  // namespace tavinore
