/*
 * Puts the logger's name before each message and passes it to the platform's channel. Only Log
 * checks the level, so warnings, errors and faults are written at Publish too.
 */
#include "framework/LogManager.h"

#include "platform/core/Log.h"

namespace tavinore::inline Framework {

void LogManager::WritePlain(std::string_view line) {
  Log::Write(Log::Channel::Plain, Named(line));
}
void LogManager::Warning(std::string_view warning) {
  Log::Write(Log::Channel::Warning, Named(warning));
}
void LogManager::Error(std::string_view error) {
  Log::Write(Log::Channel::Error, Named(error));
}
void LogManager::Fault(std::string_view fault) {
  Log::Fault(Named(fault));
}

std::string LogManager::Named(std::string_view line) const {
  return fmt::format("{0}: {1}", _logName, line);
}

}  // namespace tavinore::inline Framework
