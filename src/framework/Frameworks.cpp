/*
 * Connects the host's main loop to the listeners of the frame event. Start must run first: it
 * publishes the behaviour through which MonoManager reaches the listener list. The setters only
 * pass start-up settings on.
 */
#include "framework/Frameworks.h"

#include <stdexcept>

#include "framework/FrameworkConfig.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"

namespace tavinore::inline Framework {

void Frameworks::Start() {
  // Numbers are read and written the same on every device because nothing ever leaves the "C" locale.
  Frameworks& behaviour = Global<Frameworks>();
  behaviour.Awake();
  // The callback may hold a reference because the behaviour is a global. Each listener is guarded
  // separately, so that a failure in one does not keep the frame from the others.
  Host::SetFrameCallback([&behaviour](float seconds) {
    behaviour.updateCallback.ForEachNewestFirst(
        [seconds](const auto& listener) { Log::Guarded("frame listener", [&] { listener(seconds); }); });
  });
}

void Frameworks::SetLogLevel(LogLevel level) {
  LogManager::Instance().SetLogLevel(level);
}
void Frameworks::SetLogName(std::string name) {
  LogManager::Instance().SetLogName(std::move(name));
}
void Frameworks::SetClickEffect(std::string clickEffect) {
  FrameworkConfig::ClickEffect = std::move(clickEffect);
}

void MonoManager::AddUpdateListener(const void* owner, std::function<void(float)> listener) {
  Frameworks* behaviour = Frameworks::Instance();
  if (!behaviour) throw std::logic_error("there is no frame event before the framework has started");
  behaviour->UpdateCallback().Add(owner, std::move(listener));
}

// Before the start nothing can have been added, so this does nothing where adding throws.
void MonoManager::RemoveUpdateListener(const void* owner) {
  if (Frameworks* behaviour = Frameworks::Instance()) behaviour->UpdateCallback().Remove(owner);
}

}  // namespace tavinore::inline Framework
