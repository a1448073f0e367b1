#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Log.h"

namespace tavinore {

// A call into game code. It may replace itself while it runs, and its failure is a fault (see Log) that does
// not reach the caller. A copy is empty, because a copied node must not call the original's owner.
template <class... Arguments>
class Callback {
 public:
  using Function = std::function<void(Arguments...)>;

  Callback() = default;
  Callback(const Callback&) {}
  Callback& operator=(const Callback&) = delete;

  void Set(Function function) {
    _function = function ? std::make_shared<const Function>(std::move(function)) : nullptr;
  }
  void Call(std::string_view context, Arguments... arguments) const {
    if (const auto running = _function) Log::Guarded(context, [&] { (*running)(arguments...); });
  }

 private:
  std::shared_ptr<const Function> _function;
};

}  // namespace tavinore
