#include "platform/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/core/Global.h"
#include "platform/host/HostState.h"
#include "platform/host/WindowInput.h"
#include "platform/render/Pixels.h"
#include "platform/scene/Scene.h"
#include "platform/task/Async.h"

namespace tavinore {
namespace {

// Leaves room for the title bar and the desktop's panels.
constexpr float kShareOfDisplayHeight = 0.88f;
constexpr SDL_Point kSmallestWindow{180, 320};
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestFrame = 100ms;

// Without a display SDL quietly picks a driver that shows nothing, which is right only if it was asked for.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
         (!requested || driver != requested);
}

Vec2 SizeForDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Scene::kDesignSize / 2;
  const float height = static_cast<float>(usable.h) * kShareOfDisplayHeight;
  return Scene::kDesignSize * std::min(1.f, height / Scene::kDesignSize.y);
}

Sdl::Owned<SDL_Window> Open(const Window::Settings& settings) {
  const Vec2 size = settings.size ? *settings.size : SizeForDisplay();
  // Hidden until the game has started, so that a start that fails flashes no empty window.
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  Sdl::Owned<SDL_Window> window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                 SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                                 static_cast<int>(size.y), flags));
  if (!window) Sdl::Throw("The game cannot open its window");
  SDL_SetWindowMinimumSize(window.get(), std::min(kSmallestWindow.x, static_cast<int>(size.x)),
                           std::min(kSmallestWindow.y, static_cast<int>(size.y)));
  return window;
}

Renderer ConnectWhile(SDL_Window* window, const Window::Settings& settings,
                      const std::function<void(Vec2)>& meanwhile) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  const Vec2 pixelSize{static_cast<float>(width), static_cast<float>(height)};
  // Should the renderer fail, the future still waits for `meanwhile` before the stack that it uses unwinds.
  std::future<void> other;
  if (meanwhile) other = Async([&meanwhile, pixelSize] { meanwhile(pixelSize); });
  Renderer renderer(window, settings.offscreen, settings.offscreen && settings.handsOverFrames);
  if (other.valid()) other.get();
  return renderer;
}

}  // namespace

Window::Video::Video(bool offscreen) : keptOpen(offscreen) {
  if (keptOpen && SDL_WasInit(SDL_INIT_VIDEO) != 0) return;
#ifdef __LINUX__
  // Wayland cannot work without these, and complains on standard error if it is tried.
  if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
#endif
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");

  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (started && (offscreen || !FellBackToNoDisplay())) return;
  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("There is no display to show the game on. Start it from a graphical desktop.");
}

Window::Video::~Video() {
  if (!keptOpen) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Settings& settings) : Window(settings, {}) {}

Window::Window(const Settings& settings, const std::function<void(Vec2 pixelSize)>& meanwhile)
    : _video(settings.offscreen),
      _window(Open(settings)),
      _renderer(ConnectWhile(_window.get(), settings, meanwhile)) {
  // One more reference to the graphics library, which is never given back.
  if (_video.keptOpen && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_OPENGL) != 0)
    SDL_GL_LoadLibrary(nullptr);
}

void Window::SetIcon(const Sprite& icon) {
  Bitmap bitmap = icon.decode(false);
  Pixels::DivideByAlpha(bitmap);
  SDL_SetWindowIcon(_window.get(), Sdl::SurfaceOver(bitmap).get());
}

void Window::Play(GameRun& run, const std::function<void()>& onPresented) {
  using Steady = std::chrono::steady_clock;
  // The frames that lead up to the first screen need not be seen or timed. The first frame draws it.
  run.ServeFirstLoads();
  SDL_ShowWindow(_window.get());
  WindowInput input(_window.get(), run);
  Steady::time_point lastFrame = Steady::now();
  Steady::time_point due = lastFrame;
  while (!run.IsOver()) {
    const Steady::time_point now = Steady::now();
    input.Poll();
    if (PixelSize() != Scene::ScreenSize()) Scene::SetScreenSize(PixelSize());
    run.Step(std::min<Seconds>(now - std::exchange(lastFrame, now), kLongestFrame).count());
    if ((SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) == 0) {
      Draw(run);
      Present();
      onPresented();
    }
    due = std::max(due + Steady::duration(1s) / Global<HostState>().targetFrameRate, Steady::now());
    std::this_thread::sleep_until(due);
  }
  run.ThrowIfFailed();
}

Bitmap Window::Capture(GameRun& run) {
  Draw(run);
  return _renderer.ReadPixels();
}

int Window::Draw(GameRun& run) {
  BatchPainter& painter = run.Paint(_renderer.IsPremultiplied());
  _renderer.Draw(painter);
  return static_cast<int>(painter.Batches().size());
}

}  // namespace tavinore
