#pragma once

#include <optional>
#include <string>

#include "platform/task/Task.h"

namespace tavinore::Http {

// The body of a successful GET, fetched on another thread; nothing after any failure. Only http and https
// addresses are fetched, also after a redirect, and certificates are checked. Cancelling the task drops the
// connection.
Task<std::optional<std::string>> Get(std::string url);

}  // namespace tavinore::Http
