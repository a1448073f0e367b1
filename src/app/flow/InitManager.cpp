/*
 * Runs the start-up steps of the managers and signals their end through InitFinish. InitAll awaits
 * the configuration and then starts the rest one after another. InitGameService may be called
 * while InitAll is still running, as it waits for the flag itself.
 */
#include "app/flow/InitManager.h"

#include "app/config/ConfigManager.h"
#include "app/flow/GameManager.h"
#include "app/language/LanguageManager.h"
#include "app/saved/CacheManager.h"
#include "engine/guide/GuideManager.h"
#include "framework/ui/BackManager.h"
#include "platform/host/Host.h"
#include "services/LocalServices.h"
#include "services/ThirdManager.h"
#include "services/ads/BannerManager.h"
#include "services/online/CrashReportManager.h"
#include "services/online/GameServiceManager.h"
#include "tree/event/LongListenerManager.h"

namespace tavinore {
namespace {

constexpr int kDamagedSaveText = 119001;

}  // namespace

Task<> InitManager::InitAll() {
  try {
    Host::SetMultiTouchEnabled(false);
    VideoAdConfig::SetVideoEnv(AppConfig::AdEnv);
    // The one step that is awaited: the managers below start only when the configuration is there.
    co_await ConfigManager::Instance().InitConfig();
    CrashReportManager::Instance().InitCrashReportSDK();
    // Passed as a function so that the guide's state is read when the question comes up, not fixed
    // at start-up.
    BackManager::Instance().Init([] { return GuideManager::Instance().InAllGuide(); });
    CacheManager::Instance().Init();
    if (const auto file = Host::DamagedSave()) Host::Notify(Localized(kDamagedSaveText, file->string()));
    LongListenerManager::Instance().Init();
    ThirdManager::Instance().Init();
    LocalServices::Init();
    VideoManager::Instance().Init();
    GameManager::Instance().Init();
    BannerManager::Instance().Init();
    // Must stay last. If a step throws, the flag stays false and whoever waits for it does not go
    // on with half-started managers.
    InitFinish = true;
  } catch (const std::exception& error) {
    Host::Fail(error.what());
  }
}

Task<> InitManager::InitGameService() {
  constexpr int kDelayFrames = 10;
  co_await DelayFrame(kDelayFrames);
  // Signing in may name the player, whose profile must have been loaded by then.
  co_await WaitUntil([this] { return InitFinish; });
  GameServiceManager::Instance().Init();
}

}  // namespace tavinore
