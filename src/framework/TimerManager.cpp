/*
 * Runs each named timer as a task in `_timerDic`. Claim clears the name before a new task is
 * started under it, and the task loops until TakeLoop refuses.
 */
#include "framework/TimerManager.h"

#include "framework/LogManager.h"
#include "platform/core/Log.h"

namespace tavinore::inline Framework {
namespace {

// With 2 loops it returns true, true, then false. Zero fires nothing, and kRepeat is never counted
// down.
bool TakeLoop(int& loops) {
  return loops == TimerManager::kRepeat || (loops > 0 && loops-- > 0);
}

}  // namespace

void TimerManager::AddFrameTimer(const std::string& name, int countDown, std::function<void(int)> callback,
                                 int loops) {
  // Claim comes first, so a count of zero or less still removes the old timer and starts none.
  if (Claim(name) && countDown > 0) _timerDic[name].Start(RunFrames(countDown, std::move(callback), loops));
}

bool TimerManager::Claim(const std::string& name) {
  if (name.empty()) {
    LogManager::Instance().Error("[Timer] 传入计时器标记名不能为空");
    return false;
  }
  Remove(name);
  return true;
}

Task<> TimerManager::RunSeconds(Seconds countDown, std::function<void(float)> callback, int loops) {
  float runTime = 0;
  while (TakeLoop(loops)) {
    // However short the period, a timer fires at most once a frame.
    co_await WaitUntil([frame = Clock::FrameCount(), end = Clock::GameTime() + countDown.count()] {
      return Clock::FrameCount() > frame && Clock::Reached(end);
    });
    // Adds the nominal period, not the measured time: 0.5 s reports 0.5, 1.0, 1.5, even when
    // frames come late.
    runTime += countDown.count();
    Log::Guarded("timer", [&] { callback(runTime); });
  }
}

Task<> TimerManager::RunFrames(int countDown, std::function<void(int)> callback, int loops) {
  while (TakeLoop(loops)) {
    co_await DelayFrame(countDown);
    Log::Guarded("timer", [&] { callback(countDown); });
  }
}

}  // namespace tavinore::inline Framework
