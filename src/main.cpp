/*
 * Turns the command line into a running game, or into a line of help or version text. main parses
 * the arguments into Options, which Play uses to open the window and build the GameRun once the
 * window reports its size in pixels. Errors travel up as exceptions to main, which picks the
 * message and the exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <optional>

#include "app/flow/HotUpdateMain.h"
#include "platform/assets/Assets.h"
#include "platform/host/CommandLine.h"
#include "platform/host/FailureBox.h"
#include "platform/host/Window.h"

namespace tavinore {
namespace {

constexpr const char* kTitle = "Tavinore";
constexpr std::string_view kIcon = "Assets/AssetPackage/Game/System/Image/app_icon.png";
constexpr int kExitUsage = 2;
constexpr std::string_view kHelp = R"(Usage: tavinore [OPTION]...
Drag blocks onto the board and clear its lines. Escape goes back.

  --data DIR    keep the saved game in DIR (default: tavinore in the user's data directory)
  --size WxH    open the window at this size (default: as suits the display)
  --online      act as if the network were up (default: ask the device)
  --offline     act as if it were down
  --developer   turn on the developer's logs and tools
  --help        show this text
  --version     show the version
)";

struct Options {
  Device::Settings device;
  std::optional<Vec2> size;
  LaunchOptions launch;
  bool help = false;
  bool version = false;
};

Options ParseOptions(CommandLine arguments) {
  Options options;
  // An absent --data is left for Play to fill in, so --help and --version never look up the
  // default directory.
  options.device.dataDirectory = arguments.TakeText("--data").value_or("");
  options.size = arguments.TakeSize("--size");
  const bool online = arguments.TakeFlag("--online");
  const bool offline = arguments.TakeFlag("--offline");
  if (online && offline) throw UsageError("--online and --offline exclude each other");
  // With neither flag, device.online keeps its default. With --offline alone, `online` is false
  // here, and that false is what gets stored.
  if (online || offline) options.device.online = online;
  options.launch.developer = arguments.TakeFlag("--developer");
  options.help = arguments.TakeFlag("--help");
  options.version = arguments.TakeFlag("--version");
  arguments.Finish();
  return options;
}

void Play(Options options) {
  if (options.device.dataDirectory.empty())
    options.device.dataDirectory = Device::DefaultDataDirectory("tavinore");
  GameRun::QuitOnSignals();
  // Empty until the window's callback supplies the screen size. It is declared before the window,
  // so it is destroyed after it. The callback must have filled it before window.Play dereferences
  // it.
  std::optional<GameRun> run;
  Window window({.title = kTitle, .size = options.size}, [&](Vec2 pixelSize) {
    run.emplace(GameRun::Settings{.device = options.device, .screenSize = pixelSize, .start = [&options] {
                                    HotUpdateMain::Start(options.launch);
                                  }});
    run->PrepareFirstScreen();
  });
  // A missing icon throws an AssetError, which ends the game through main's failure box.
  window.SetIcon(Assets::LoadSprite(kIcon));
  window.Play(*run);
}

}  // namespace
}  // namespace tavinore

int main(int argc, char** argv) {
  using namespace tavinore;
  try {
    const Options options = ParseOptions(CommandLine(argc, argv));
    if (options.help) {
      fmt::print("{}", kHelp);
    } else if (options.version) {
      fmt::print("{} {}\n", kTitle, TAVINORE_VERSION);
    } else {
      Play(options);
    }
    return EXIT_SUCCESS;
  } catch (const UsageError& error) {
    fmt::print(stderr, "tavinore: {} (see --help)\n", error.what());
    // Usage errors go only to stderr and exit with 2. Other exceptions also open a failure box and
    // exit with EXIT_FAILURE.
    return kExitUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tavinore: {}\n", error.what());
    ShowFailureBox(kTitle, error.what());
    return EXIT_FAILURE;
  }
}
