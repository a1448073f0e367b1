#pragma once

#include <exception>
#include <functional>
#include <string_view>

// The platform's log, on standard error. Main thread only.
namespace tavinore::Log {

enum class Channel { Plain, Warning, Error };

void Write(Channel channel, std::string_view line);

// Something that should never happen in a sound game: a failed task or handler, a missing asset, clip or
// node. It is logged, counted and handed to the fault listener, and the game goes on.
void Fault(std::string_view what);
void Fault(std::string_view context, const std::exception_ptr& error);
int FaultCount();
void SetFaultListener(std::function<void(std::string_view what)> listener);

// Sends the lines somewhere other than standard error.
void SetSink(std::function<void(Channel, std::string_view line)> sink);

// Calls out to game code whose failure must not stop the caller.
template <class Callback>
void Guarded(std::string_view context, Callback&& callback) {
  try {
    callback();
  } catch (...) {
    Fault(context, std::current_exception());
  }
}

}  // namespace tavinore::Log
