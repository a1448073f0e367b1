#pragma once

#include <map>
#include <type_traits>

#include "framework/BaseInstance.h"
#include "framework/events/GameEvent.h"
#include "framework/events/ListenerList.h"

namespace tavinore::inline Framework {

// The event bus. A dispatch calls the handlers at once, the newest first; one that throws is logged and the
// others still run. An owner has at most one handler for each type, so registering twice changes nothing.
class EventManager : public BaseInstance<EventManager> {
 public:
  // The handler takes the payload, or nothing.
  template <class Payload, class Handler>
  void RegisterHandler(EventKey<Payload> key, const void* owner, Handler handler) {
    RegisterHandler(key.type, owner, [handler = std::move(handler)]([[maybe_unused]] const GameEvent& event) {
      if constexpr (std::is_invocable_v<Handler>) {
        handler();
      } else {
        handler(*static_cast<const Payload*>(event.paras));
      }
    });
  }
  void RegisterHandler(GameEventType type, const void* owner, MsgHandler handler);
  void UnRegisterHandler(GameEventType type, const void* owner);
  void UnRegisterHandler(const void* owner);

  void DispatchEvent(EventKey<> key) { Dispatch({key.type}); }
  template <class Payload>
  void DispatchEvent(EventKey<Payload> key, const std::type_identity_t<Payload>& payload) {
    Dispatch({key.type, &payload});
  }

 private:
  void Dispatch(const GameEvent& event);

  std::map<GameEventType, ListenerList<const GameEvent&>> _handlerDic;
};

}  // namespace tavinore::inline Framework
