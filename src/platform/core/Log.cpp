/*
 * Writes prefixed lines to standard error or to a sink, and turns a fault into an error line, a
 * count and a call to the listener. Both forms of Fault end in the one that takes text. The
 * listener runs through Guarded, which brings its failure back into Fault, so a flag in the shared
 * State breaks that circle.
 */
#include "platform/core/Log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

#include "platform/core/Global.h"

namespace tavinore::Log {
namespace {

struct State {
  std::function<void(Channel, std::string_view)> sink;
  std::function<void(std::string_view)> faultListener;
  int faultCount = 0;
  bool reporting = false;
};

}  // namespace

void Write(Channel channel, std::string_view line) {
  if (const auto& sink = Global<State>().sink) return sink(channel, line);
  const char* prefix = channel == Channel::Error ? "error: " : channel == Channel::Warning ? "warning: " : "";
  std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

void Fault(std::string_view what) {
  State& state = Global<State>();
  ++state.faultCount;
  Write(Channel::Error, what);
  // A fault raised while the listener runs is still counted and written, but not handed on. The
  // listener is tested first: otherwise a fault without one would set the flag and nothing would
  // clear it.
  if (!state.faultListener || std::exchange(state.reporting, true)) return;
  Guarded("fault report", [&] { state.faultListener(what); });
  state.reporting = false;
}

void Fault(std::string_view context, const std::exception_ptr& error) {
  try {
    // The exception behind the pointer can only be examined by throwing it again.
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    Fault(fmt::format("{}: {}", context, known.what()));
  } catch (...) {
    Fault(fmt::format("{}: unknown exception", context));
  }
}

int FaultCount() {
  return Global<State>().faultCount;
}

void SetFaultListener(std::function<void(std::string_view)> listener) {
  Global<State>().faultListener = std::move(listener);
}

void SetSink(std::function<void(Channel, std::string_view)> sink) {
  Global<State>().sink = std::move(sink);
}

}  // namespace tavinore::Log
