#include "platform/host/GameRun.h"

#include <algorithm>
#include <csignal>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <stdexcept>
#include <utility>

#include "platform/assets/Assets.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/Host.h"
#include "platform/host/HostState.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

constexpr std::string_view kNoticeView = "Assets/AssetPackage/Game/System/UI/Notice.prefab";

volatile std::sig_atomic_t signalled = 0;

// Each thread would get a heap of its own from the C library: the ones that read and decode assets, and the
// graphics driver's. What a picture or a file leaves in one when it is freed stays resident, and seldom does
// another thread use it again. So all threads share two heaps, from before any of them starts; with a single
// one they would queue for it while the game starts.
#if defined(__GLIBC__)
[[maybe_unused]] const int kTwoHeaps = mallopt(M_ARENA_MAX, 2);
#endif

void StepGame(float seconds, bool backPressed) {
  auto& host = Global<HostState>();
  host.backPressed = backPressed;
  Clock::AdvanceFrame(seconds);
  if (host.frameCallback) Log::Guarded("frame", [&] { host.frameCallback(seconds); });
  Tasks::ResumeDue();
  Tweens::Advance(seconds);
  Scene::Update(Scene::Canvas(), seconds);
  Audio::Update(seconds);
  host.backPressed = false;
}

void StepSystemScreen(SystemScreen& screen, float seconds, bool backPressed) {
  Log::Guarded("system screen", [&] {
    if (backPressed) screen.Back();
    if (screen.View()) screen.Update(seconds);
  });
}

// One by one, because a screen's destructor may present the next.
void FreeDismissedScreens() {
  auto& screens = Global<HostState>().systemScreens;
  while (true) {
    const auto dismissed = std::ranges::find_if(screens, [](const auto& screen) { return !screen->View(); });
    if (dismissed == screens.end()) return;
    const std::unique_ptr<SystemScreen> last = std::move(*dismissed);
    screens.erase(dismissed);
  }
}

}  // namespace

void GameRun::QuitOnSignals() {
  // Without SA_RESTART, so that a wait for a script's next line ends too.
  struct sigaction action{};
  action.sa_handler = [](int) { signalled = 1; };
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

GameRun::GameRun(const Settings& settings) : _endOfFrame(settings.endOfFrame) {
  Device::Configure(settings.device);
  if (settings.wallTime) Clock::SetWall(*settings.wallTime);
  if (settings.seed) Random::SetMasterSeed(*settings.seed);
  if (settings.device.scripted) Assets::IgnoreTimeSlice();
  Global<HostState>().damagedSave = Prefs::Open(settings.device.dataDirectory).damagedFile;
  Audio::Open(settings.audio);
  Scene::SetScreenSize(settings.screenSize);
  settings.start();
  ThrowIfFailed();
}

GameRun::Shutdown::~Shutdown() {
  Tasks::CancelAll();
  std::exchange(Global<HostState>().systemScreens, {}).clear();
  Prefs::FlushAndWait();
  DestroyGlobals();
}

void GameRun::LoseFocus() {
  Pointer::Lose();
  Prefs::Save();
}

void GameRun::Step(float seconds) {
  const bool backPressed = std::exchange(_backPressed, false);
  Clock::AdvanceWall(seconds);
  if (const auto screens = SystemScreen::Presented(); screens.empty()) {
    StepGame(seconds, backPressed);
  } else {
    StepSystemScreen(*screens.back(), seconds, backPressed);
  }
  Log::Guarded("notice", [this] { ShowNextNotice(); });
  Scene::Update(Scene::Overlay(), seconds);
  FreeDismissedScreens();
  Scene::FreeDestroyed();
  if (_endOfFrame) _endOfFrame();
  Assets::EndFrame();
  Prefs::EndFrame();
}

// A notice stops nothing. It slides in, and goes when it is tapped or its clip ends.
void GameRun::ShowNextNotice() {
  auto& waiting = Global<HostState>().waitingNotices;
  if (_notice || waiting.empty() || IsOver()) return;
  std::string message = std::move(waiting.front());
  waiting.erase(waiting.begin());

  const Ref<Node> notice = _notice = Prefab::Instantiate(kNoticeView);
  notice->SetParentKeepingLocal(Scene::Overlay());
  notice->Find<Text>("@txt_message")->SetText(std::move(message));
  notice->SetPointerHandlers({.click = [notice] { notice->Destroy(); }});
  notice.As<Skeleton>()->OnComplete([notice](const Clip&) { notice->Destroy(); });
}

BatchPainter& GameRun::Paint(bool premultiplied) {
  _painter.BeginFrame(Scene::ScreenSize(), premultiplied);
  Scene::Draw(_painter);
  return _painter;
}

void GameRun::ServeFirstLoads() {
  while (Assets::AreLoadsWaiting() && !IsOver()) Step(0);
}

void GameRun::PrepareFirstScreen() {
  ServeFirstLoads();
  Paint();
}

bool GameRun::IsOver() const {
  return signalled != 0 || Global<HostState>().quitting;
}

void GameRun::ThrowIfFailed() const {
  if (const auto& failure = Global<HostState>().failure) throw std::runtime_error(*failure);
}

}  // namespace tavinore
