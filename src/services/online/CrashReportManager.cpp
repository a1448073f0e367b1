/*
 * Sets up the crash-report SDK at start-up and passes reported exceptions on to it. Start-up takes
 * the app id from ServiceConfig and does not use the key.
 */
#include "services/online/CrashReportManager.h"

#include <cstdlib>

#include "app/config/ServiceConfig.h"
#include "framework/DeviceUtils.h"
#include "platform/sdk/Sdks.h"

namespace tavinore {

std::string CrashReportConfig::CrashReportAppIDForAndroid() {
  return ServiceConfig::Get().CrashReportAppIDForAndroid;
}

std::string CrashReportConfig::CrashReportKeyIdForAndroid() {
  const char* key = std::getenv("TAVINORE_CRASH_REPORT_KEY");
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  return key ? key : "";
}

void CrashReportManager::InitCrashReportSDK() {
  CrashReportSdk& sdk = *Sdks::Get().crashReport;
  sdk.SetDebugMode(false);
  // The device id is set before the SDK starts, and the exception handler goes on last, once the
  // app id is known.
  sdk.SetUserId(DeviceUtils::GetDeviceId());
  sdk.InitWithAppId(CrashReportConfig::CrashReportAppIDForAndroid());
  sdk.EnableExceptionHandler();
}

void CrashReportManager::ReportException(std::string_view name, std::string_view message,
                                         std::string_view stackTrace) {
  Sdks::Get().crashReport->ReportException(name, message, stackTrace);
}

}  // namespace tavinore
