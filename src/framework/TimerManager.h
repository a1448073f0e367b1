#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>

#include "framework/BaseInstance.h"
#include "platform/task/Task.h"

namespace tavinore::inline Framework {

// Timers by name, on the game's clock. Names are global, and adding one that is in use replaces that timer.
// `loops` is the number of firings, or kRepeat.
class TimerManager : public BaseInstance<TimerManager> {
 public:
  static constexpr int kRepeat = -1;

  // The callback takes the nominal time since the start, in seconds, or nothing.
  template <class Callback>
  void Add(const std::string& name, Seconds countDown, Callback callback, int loops) {
    if (!Claim(name)) return;
    if constexpr (std::is_invocable_v<Callback>) {
      _timerDic[name].Start(RunSeconds(countDown, [callback](float) { callback(); }, loops));
    } else {
      _timerDic[name].Start(RunSeconds(countDown, std::move(callback), loops));
    }
  }
  void AddFrameTimer(const std::string& name, int countDown, std::function<void(int)> callback, int loops);
  void Remove(const std::string& name) { _timerDic.erase(name); }

 private:
  bool Claim(const std::string& name);
  static Task<> RunSeconds(Seconds countDown, std::function<void(float)> callback, int loops);
  static Task<> RunFrames(int countDown, std::function<void(int)> callback, int loops);

  std::map<std::string, TaskScope> _timerDic;
};

}  // namespace tavinore::inline Framework
