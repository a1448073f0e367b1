/*
 * Keeps a list of handlers for each event type and calls them in turn, newest first. The owner
 * pointer is the key for removal.
 */
#include "framework/events/EventManager.h"

#include "framework/LogManager.h"

namespace tavinore::inline Framework {

void EventManager::RegisterHandler(GameEventType type, const void* owner, MsgHandler handler) {
  _handlerDic[type].Add(owner, std::move(handler));
}

void EventManager::UnRegisterHandler(GameEventType type, const void* owner) {
  _handlerDic[type].Remove(owner);
}

// Searches every type, so an owner can leave without knowing what it registered for.
void EventManager::UnRegisterHandler(const void* owner) {
  for (auto& [type, handlers] : _handlerDic) handlers.Remove(owner);
}

void EventManager::Dispatch(const GameEvent& event) {
  _handlerDic[event.type].ForEachNewestFirst([&event](const MsgHandler& handler) {
    // Caught per handler: if the second of three throws a standard exception, it is logged and the
    // third still runs.
    try {
      handler(event);
    } catch (const std::exception& error) {
      LogManager::Instance().Fault(fmt::format("DispatchEvent错误: {0}, {1}，已跳过", error.what(), ""));
    }
  });
}

}  // namespace tavinore::inline Framework
