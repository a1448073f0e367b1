#pragma once

#include "platform/sdk/ReportingSdks.h"

// The reporting services as files in the data directory (see ReportFile).
namespace tavinore {

// Writes analytics.log. An event that comes later than the timeout after the last one begins a new session.
class LocalAnalytics : public AnalyticsSdk {
 public:
  void CheckAndFixDependencies(std::function<void(std::string)> done) override;
  void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetUserId(std::string_view id) override { _userId = id; }
  void SetSessionTimeout(std::chrono::seconds timeout) override { _sessionTimeout = timeout; }
  void LogEvent(std::string_view name) override;

 private:
  bool _enabled = false;
  std::string _userId;
  std::chrono::seconds _sessionTimeout{};
  std::optional<std::chrono::milliseconds> _lastEvent;
};

// Writes reports.log.
class LocalCrashReport : public CrashReportSdk {
 public:
  ~LocalCrashReport() override;

  void SetDebugMode(bool debug) override { _debug = debug; }
  void SetUserId(std::string_view id) override { _userId = id; }
  void InitWithAppId(std::string_view appId) override { _appId = appId; }
  void EnableExceptionHandler() override;
  void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace) override;

 private:
  bool _debug = false;
  bool _handlesFaults = false;
  std::string _userId;
  std::string _appId;
};

// There is no store to ask, so a review is only noted, in reviews.log.
class LocalReview : public ReviewSdk {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> done) override;
};

}  // namespace tavinore
