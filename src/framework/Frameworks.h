#pragma once

#include <functional>
#include <string>

#include "framework/BaseInstance.h"
#include "framework/LogManager.h"
#include "framework/events/ListenerList.h"

namespace tavinore::inline Framework {

// Carries the frame's length in seconds.
using UpdateDelegate = ListenerList<float>;

// The framework's one behaviour in the scene: it turns the main loop's frames into the frame event.
class Frameworks : public BaseMonoInstance<Frameworks> {
 public:
  // Puts the behaviour into the scene and wakes it.
  static void Start();

  static void SetLogLevel(LogLevel level);
  static void SetLogName(std::string name);
  static void SetClickEffect(std::string clickEffect);

  UpdateDelegate& UpdateCallback() { return updateCallback; }

 private:
  UpdateDelegate updateCallback;
};

// The managers' access to the frame event. It needs the behaviour awake.
class MonoManager : public BaseInstance<MonoManager> {
 public:
  void AddUpdateListener(const void* owner, std::function<void(float seconds)> listener);
  void RemoveUpdateListener(const void* owner);
};

}  // namespace tavinore::inline Framework
