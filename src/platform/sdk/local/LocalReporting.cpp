/*
 * Does the work of the reporting services by appending entries to a log file for each, and answers
 * requests a frame later with success. Analytics writes only while enabled; crash reports come
 * from direct calls and, once EnableExceptionHandler has run, from faults in Log.
 */
#include "platform/sdk/local/LocalReporting.h"

#include "platform/core/Log.h"
#include "platform/sdk/local/Later.h"
#include "platform/sdk/local/ReportFile.h"

namespace tavinore {
namespace {

constexpr std::string_view kAnalyticsFile = "analytics.log";
constexpr std::string_view kReportFile = "reports.log";
constexpr std::string_view kReviewFile = "reviews.log";

}  // namespace

void LocalAnalytics::CheckAndFixDependencies(std::function<void(std::string)> done) {
  Later(kNextFrame, [done = std::move(done)] { done(std::string(kAvailable)); });
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (_enabled) ReportFile::Append(kAnalyticsFile, {{"property", name}, {"value", value}});
}

// A session entry goes in before the first event and after a gap longer than the timeout. The gap
// runs from the last event, so with a timeout of 30 minutes, events at minutes 0, 20 and 40 are
// one session and one at 71 opens another.
void LocalAnalytics::LogEvent(std::string_view name) {
  if (!_enabled) return;
  const std::chrono::milliseconds now{Clock::WallMilliseconds()};
  if (!_lastEvent || now - *_lastEvent > _sessionTimeout)
    ReportFile::Append(kAnalyticsFile, {{"session", _userId}});
  _lastEvent = now;
  ReportFile::Append(kAnalyticsFile, {{"event", name}});
}

LocalCrashReport::~LocalCrashReport() {
  // The listener points to this object, so it must not outlive it; when this object set none, the
  // current one is left alone.
  if (_handlesFaults) Log::SetFaultListener(nullptr);
}

void LocalCrashReport::EnableExceptionHandler() {
  _handlesFaults = true;
  Log::SetFaultListener([this](std::string_view what) { ReportException("fault", what, {}); });
}

void LocalCrashReport::ReportException(std::string_view name, std::string_view message,
                                       std::string_view stackTrace) {
  if (_debug) Log::Write(Log::Channel::Plain, "Reporting " + std::string(name));
  ReportFile::Append(
      kReportFile,
      {{"app", _appId}, {"user", _userId}, {"name", name}, {"message", message}, {"stack", stackTrace}});
}

void LocalReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
  Later(kNextFrame, [done = std::move(done)] { done(ReviewInfo{"local"}); });
}

void LocalReview::LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> done) {
  ReportFile::Append(kReviewFile, {{"review", info.token}});
  Later(kNextFrame, [done = std::move(done)] { done(true); });
}

}  // namespace tavinore
