#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/audio/Audio.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/Scene.h"
#include "playtest/GameView.h"
#include "playtest/VisibleNodes.h"

namespace tavinore {

class GameRun;
class Window;

// Plays the whole game without a display, on a virtual clock, through the same input path as a finger
// (docs/playtest.md). Whatever cannot be done throws. There is one at a time.
//
// A screen is named by its class or as a system screen; "View" is what View put up, and "Overlay" all that
// lies over the game. A node is named by the end of its path. Points are window pixels from the top left.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr int kPatience = 10 * kFramesPerSecond;

  struct Options {
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    std::optional<std::int64_t> time;  // Unix seconds; the present unless set.
    Vec2 size = Scene::kDesignSize;
    std::string language = "UsEN";  // The device's.
    bool online = true;
    bool developer = false;
    Audio::Output audio = Audio::Output::Silent;
    std::function<void()> endOfFrame;          // See GameRun::Settings.
    std::function<void(GameRun&)> afterFrame;  // Where a window would draw.
  };

  struct Statistics {
    int errors = 0;
    int nodes = 0;
    int tweens = 0;
    int tasks = 0;
    int drawCalls = 0;
    int missingGlyphs = 0;
    std::vector<std::string> clipped;   // The paths of the visible texts that do not fit.
    std::map<std::string, int> sounds;  // The copies of each sound effect that play now.
  };

  // Starts the game; no frame has run yet.
  explicit Driver(Options options);
  ~Driver();

  // Time. Frames stops early if the game quits.
  void Frames(int count);
  void WaitUntil(const std::function<bool()>& condition, int maxFrames = kPatience);
  void Until(std::string_view screen, int maxFrames = kPatience);
  void UntilHidden(std::string_view screen, int maxFrames = kPatience);
  void MoveClock(double seconds);

  // Input. Each event is followed by one frame.
  void Down(Vec2 point);
  void Move(Vec2 point);
  void Up(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int moves = 8);
  // Whatever lies on top at the node's centre gets the touch.
  void Tap(std::string_view screen, std::string_view node);
  // Drags that slot's group until its shape's origin lies on the cell, and gives the finger's place. Drop
  // also releases it there.
  Vec2 Carry(int slot, Block origin);
  void Drop(int slot, Block origin);
  void Back();
  void Type(std::string_view text);

  // Setting the stage.
  void SetNetwork(bool online);
  // Opens a screen of the ScreenCatalog, and runs until it is shown.
  void Show(std::string_view screen);
  // Puts a bare view (a path below Game/) over everything, in place of the last. An empty path only removes
  // that.
  Ref<Node> View(std::string_view path, std::string_view clip = {});

  // Looking.
  std::vector<std::string> Screens() const;  // Bottom to top.
  bool IsShown(std::string_view screen) const;
  std::vector<VisibleNode> Nodes(std::string_view screen) const;
  // The visible nodes of that name, in drawing order; Find gives the first.
  std::vector<VisibleNode> FindAll(std::string_view screen, std::string_view node) const;
  VisibleNode Find(std::string_view screen, std::string_view node) const;
  bool IsVisible(std::string_view screen, std::string_view node) const;
  std::string Text(std::string_view screen, std::string_view node) const;
  GameView Game() const;
  std::optional<Prefs::Value> Pref(std::string_view key) const;
  Bitmap Capture();
  void Shot(const std::filesystem::path& file);
  Statistics Stats();
  // Faults (see Log) of this run and those before it.
  int ErrorCount() const;

  // The run.
  bool IsRunning() const;
  // Shuts down as the game does, and then throws if the game had failed.
  void Quit();
  // Quits and starts again on the same data directory. The wall clock goes on, after the time away.
  void Restart(double secondsAway = 0);

 private:
  void Start(double wallTime);
  GameRun& Run() const;
  Ref<Node> RootOf(std::string_view screen) const;  // Empty when it is not shown.

  Options _options;
  std::unique_ptr<Window> _window;  // Made for the first picture: most scripts want none.
  std::unique_ptr<GameRun> _run;
  Ref<Node> _view;
  int _earlierErrors = 0;
  double _quitTime = 0;
};

}  // namespace tavinore
