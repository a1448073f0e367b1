#pragma once

#include <string>
#include <string_view>

#include "framework/BaseInstance.h"

namespace tavinore {

struct CrashReportConfig {
  static std::string CrashReportAppIDForAndroid();
  // A secret, for a service whose set-up needs one: it comes from TAVINORE_CRASH_REPORT_KEY in the
  // environment.
  static std::string CrashReportKeyIdForAndroid();
};

// Reports the faults of the run to the crash-report service, which also carries the player's feedback.
class CrashReportManager : public BaseInstance<CrashReportManager> {
 public:
  void InitCrashReportSDK();
  void ReportException(std::string_view name, std::string_view message, std::string_view stackTrace = {});
};

}  // namespace tavinore
