/*
 * Plays the game one frame at a time for a script: input goes to Pointer or to the run, and a
 * frame then lets the game react. Time passes through Frames, which throws when the game has
 * failed, and the waits are built on it. Start makes the GameRun, Quit destroys it, and Restart
 * does both with the same options, so what must outlast a run is kept in the driver.
 */
#include "playtest/Driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <stdexcept>

#include "app/flow/HotUpdateMain.h"
#include "app/flow/InitManager.h"
#include "platform/core/Log.h"
#include "platform/host/CommandLine.h"
#include "platform/host/SystemScreen.h"
#include "platform/host/Window.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Prefab.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/ui/InputField.h"
#include "playtest/ScreenCatalog.h"

namespace tavinore {
namespace {

// Names are matched exactly, case included: "Jp" gives ja_JP, while "jp" throws.
std::string LocaleOf(std::string_view language) {
  static const std::map<std::string_view, std::string> locales{
      {"ArAE", "ar_AE"},    {"ZhCN", "zh_CN"},    {"ZhTC", "zh_TW"},    {"UsEN", "en_US"},
      {"Spanish", "es_ES"}, {"Jp", "ja_JP"},      {"Korea", "ko_KR"},   {"Brasil", "pt_BR"},
      {"French", "fr_FR"},  {"Turkish", "tr_TR"}, {"Ina", "id_ID"},     {"German", "de_DE"},
      {"Italian", "it_IT"}, {"VN", "vi_VN"},      {"Russian", "ru_RU"}, {"Finnish", "fi_FI"},
      {"Polish", "pl_PL"},  {"Dutch", "nl_NL"},   {"Thai", "th_TH"},    {"MAS", "ms_MY"}};
  const auto found = locales.find(language);
  if (found == locales.end()) throw UsageError(fmt::format("unknown language '{}'", language));
  return found->second;
}

}  // namespace

Driver::Driver(Options options) : _options(std::move(options)) {
  Start(static_cast<double>(_options.time.value_or(std::time(nullptr))));
}

// Defaulted here, where GameRun and Window are complete types, as unique_ptr needs in order to
// delete them.
Driver::~Driver() = default;

void Driver::Start(double wallTime) {
  _run = std::make_unique<GameRun>(GameRun::Settings{
      .device = {_options.dataDirectory, LocaleOf(_options.language), _options.online, /*scripted=*/true},
      .screenSize = _options.size,
      .audio = _options.audio,
      .seed = _options.seed,
      .wallTime = wallTime,
      .start = [this] { HotUpdateMain::Start({.developer = _options.developer}); },
      .endOfFrame = _options.endOfFrame});
}

// A game that is over but has not been through Quit still counts as a run here, though IsRunning
// already says no.
GameRun& Driver::Run() const {
  if (!_run) throw std::runtime_error("the game has quit");
  return *_run;
}

bool Driver::IsRunning() const {
  return _run && !_run->IsOver();
}

int Driver::ErrorCount() const {
  return _earlierErrors + (_run ? Log::FaultCount() : 0);
}

void Driver::Quit() {
  if (!_run) return;
  // Saved as a sum while the run still exists. With 2 earlier faults and 3 in this run it becomes
  // 5, and ErrorCount then stops adding the log's count.
  _earlierErrors = ErrorCount();
  _quitTime = static_cast<double>(Clock::WallMilliseconds()) / 1000;
  // Moving both out empties the members at once, so the driver counts as quit even if
  // ThrowIfFailed throws. The locals are destroyed in reverse order, the run before the window.
  const auto window = std::move(_window);
  const auto run = std::move(_run);
  run->ThrowIfFailed();
}

void Driver::Restart(double secondsAway) {
  // After an earlier Quit this does nothing, and the time away counts from the time saved then. If
  // the game had failed, it throws and no new run starts.
  Quit();
  Start(_quitTime + secondsAway);
}

void Driver::Frames(int count) {
  // A game that ends midway cuts the count short without an error; only a failure throws, below.
  for (int i = 0; i < count && !Run().IsOver(); ++i) {
    Run().Step(1.f / kFramesPerSecond);
    if (_options.afterFrame) _options.afterFrame(Run());
  }
  Run().ThrowIfFailed();
}

// The condition is tested before the first frame, so one that already holds costs none, and again
// after the last: with 600 frames allowed, it may come true on the 600th.
void Driver::WaitUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int frames = 0; !condition(); ++frames) {
    // Frames does nothing in a game that is over, so without this check the loop would count up to
    // maxFrames and report a wait instead.
    if (!IsRunning()) throw std::runtime_error("the game has quit");
    if (frames >= maxFrames) {
      throw std::runtime_error(fmt::format("still waiting after {} frames, with [{}] shown", maxFrames,
                                           fmt::join(Screens(), ", ")));
    }
    Frames(1);
  }
}

void Driver::Until(std::string_view screen, int maxFrames) {
  WaitUntil([&] { return IsShown(screen); }, maxFrames);
}

void Driver::UntilHidden(std::string_view screen, int maxFrames) {
  WaitUntil([&] { return !IsShown(screen); }, maxFrames);
}

void Driver::MoveClock(double seconds) {
  Clock::AdvanceWall(seconds);
}

void Driver::Down(Vec2 point) {
  Pointer::Down(point);
  Frames(1);
}

void Driver::Move(Vec2 point) {
  Pointer::Move(point);
  Frames(1);
}

void Driver::Up(Vec2 point) {
  Pointer::Up(point);
  Frames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, int moves) {
  Down(from);
  // Eight moves go to 1/8, 2/8 and so on up to 8/8, so the last lies on `to` before the release.
  // With the press and the release that takes ten frames.
  for (int i = 1; i <= moves; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
  Up(to);
}

void Driver::Tap(std::string_view screen, std::string_view node) {
  // Looked up once: the release comes at the same point even if the node moved in the frame after
  // the press.
  const Vec2 point = Find(screen, node).center;
  Down(point);
  Up(point);
}

void Driver::Back() {
  Run().PressBack();
  Frames(1);
}

void Driver::Type(std::string_view text) {
  const Ref<InputField> field = InputField::Focused();
  if (!field) throw std::runtime_error("no field has the keyboard");
  field->Type(text);
  Frames(1);
}

void Driver::SetNetwork(bool online) {
  // Start reads the option, so a restart keeps this state; the call below changes it for the game
  // that is running.
  _options.online = online;
  Device::SetOnline(online);
}

void Driver::Show(std::string_view screen) {
  const ScreenCatalog catalog = MakeScreenCatalog();
  const auto entry = catalog.find(screen);
  if (entry == catalog.end()) throw std::runtime_error(fmt::format("the catalogue has no screen {}", screen));
  // The game stands still under these, and could open nothing.
  while (!SystemScreen::Presented().empty()) SystemScreen::Presented().back()->Back();
  // The samples need the configuration, and must not be covered by the first screen.
  Until("UIEffect");
  WaitUntil([] { return InitManager::Instance().InitFinish; });
  const Task<> staging = entry->second.goToSetting();
  // The staging must be complete before open runs, and the task is kept in this scope while the
  // frames carry it on.
  WaitUntil([&staging] { return staging.IsDone(); });
  entry->second.open();
  Until(screen);
}

Ref<Node> Driver::View(std::string_view path, std::string_view clip) {
  if (_view) _view->Destroy();
  if (path.empty()) return {};
  _view = Prefab::Instantiate(fmt::format("Assets/AssetPackage/Game/{}", path));
  _view->SetParentKeepingLocal(Scene::Overlay());
  if (!clip.empty()) {
    const auto skeleton = _view->FindFirst<Skeleton>();
    // A missing clip throws with the view already in place; the next call to View removes it.
    if (!skeleton || !skeleton->HasClip(clip))
      throw std::runtime_error(fmt::format("{} has no clip {}", path, clip));
    skeleton->Play(clip);
  }
  // Lays it out, so that it can be looked at before any frame has run.
  Scene::Update(_view, 0);
  return _view;
}

}  // namespace tavinore
