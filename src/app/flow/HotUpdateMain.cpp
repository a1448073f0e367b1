/*
 * Brings the game from launch to its first screen. Start stores the options and starts the
 * frameworks, then UpdateScript opens the assets and hands over to EnterGame. EnterGame launches
 * InitAll without awaiting it, so the managers load while the first screen comes up. InitManager's
 * InitFinish flag is what joins the two paths again. An exception that reaches UpdateScript ends
 * in Host::Fail.
 */
#include "app/flow/HotUpdateMain.h"

#include "app/config/MusicConfig.h"
#include "app/flow/GameDecryptionServices.h"
#include "app/flow/GameManager.h"
#include "app/flow/InitManager.h"
#include "app/flow/SceneManager.h"
#include "app/flow/UIBg.h"
#include "app/utils/TimeUtils.h"
#include "engine/guide/GuideManager.h"
#include "framework/Frameworks.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/Assets.h"
#include "platform/host/Host.h"
#include "services/effects/UIEffect.h"

namespace tavinore::HotUpdateMain {
namespace {

constexpr int kFrameRate = 60;
constexpr Seconds kAssetTimeSlice = 10ms;

Task<> EnterGame() {
  Frameworks::SetClickEffect(std::string(MusicConfig::Audio_Click));
  GuideManager::Instance().InitInfo();
  UIManager::Instance().ShowUI<UIBg>();
  AudioManager::Instance().PlayMusic(std::string(MusicConfig::Audio_Bgm));
  // Not awaited on purpose: the home screen below can appear while this is still running.
  InitManager::Instance().InitAll();
  if (GuideManager::Instance().NeedGuide()) {
    // Unlike the home screen, the game cannot be shown before the configuration and the saved data are there.
    co_await WaitUntil([] { return InitManager::Instance().InitFinish; });
    co_await SceneManager::Instance().GoGame(GameMode::Normal);
  } else {
    co_await SceneManager::Instance().GoHome();
  }
  UIManager::Instance().ShowUI<UIEffect>();
  // Not awaited either, so LoginSuccess runs without waiting for the games service.
  InitManager::Instance().InitGameService();
  GameManager::Instance().LoginSuccess();
}

Task<> UpdateScript() {
  try {
    // First of all, so that a player whose start fails reads nothing but the reason.
    Frameworks::SetLogLevel(Options().developer ? LogLevel::Dev : LogLevel::Publish);
    LogManager::Instance().Log("Asset set-up starts at {}", TimeUtils::GetTimeMilliSeconds());
    Host::SetTargetFrameRate(kFrameRate);
    Assets::SetTimeSlice(kAssetTimeSlice);
    if (Options().playMode == PlayMode::Offline) {
      // Set before the package is opened, so that damage found from then on has somewhere to be
      // reported.
      Assets::SetDamageListener(Host::Fail);
      Assets::OpenPackage("Tavinore", std::make_unique<GameDecryptionServices>());
    } else {
      Assets::OpenUnbundled();
    }
    LogManager::Instance().Log("Asset set-up ends at {}", TimeUtils::GetTimeMilliSeconds());
    co_await EnterGame();
  } catch (const std::exception& error) {
    Host::Fail(error.what());
  }
}

}  // namespace

void Start(LaunchOptions options) {
  // Has to come first, because UpdateScript reads the options back through Options() for the log
  // level and the play mode.
  Global<LaunchOptions>() = options;
  Frameworks::Start();
  // Nobody awaits this task, which is why it catches its own exceptions.
  UpdateScript();
}

const LaunchOptions& Options() {
  return Global<LaunchOptions>();
}

}  // namespace tavinore::HotUpdateMain
