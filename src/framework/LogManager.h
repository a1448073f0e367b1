#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "framework/BaseInstance.h"

namespace tavinore::inline Framework {

enum class LogLevel { Editor, Dev, Publish };

// The game's logger. Plain lines are dropped at Publish, before they cost any formatting.
class LogManager : public BaseInstance<LogManager> {
 public:
  template <class... Args>
  void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (_logLevel != LogLevel::Publish) WritePlain(fmt::format(format, std::forward<Args>(args)...));
  }
  void Warning(std::string_view warning);
  void Error(std::string_view error);
  // An error that shows a fault in the game itself; it is also counted and reported.
  void Fault(std::string_view fault);

  void SetLogLevel(LogLevel level) { _logLevel = level; }
  void SetLogName(std::string name) { _logName = std::move(name); }

 private:
  void WritePlain(std::string_view line);
  std::string Named(std::string_view line) const;

  LogLevel _logLevel = LogLevel::Editor;
  std::string _logName = "[FrameworkLog]";
};

}  // namespace tavinore::inline Framework
