#include "app/flow/InitManager.h"

#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/saved/CacheManager.h"
#include "framework/ui/BackManager.h"
#include "platform/host/Host.h"
#include "tree/event/LongListenerManager.h"

namespace tavinore {

Task<> InitManager::InitAll() {
  try {
    Host::SetMultiTouchEnabled(false);
    co_await ConfigManager::Instance().InitConfig();
    BackManager::Instance().Init({});
    CacheManager::Instance().Init();
    LongListenerManager::Instance().Init();
    GameManager::Instance().Init();
    InitFinish = true;
  } catch (const std::exception& error) {
    Host::Fail(error.what());
  }
}

}  // namespace tavinore
