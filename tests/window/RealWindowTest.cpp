#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <span>
#include <thread>

#include "app/saved/KeyConfig.h"
#include "engine/guide/GuideManager.h"
#include "platform/prefs/PrefsDatabase.h"
#include "play/board/BoardParts.h"
#include "playtest/Driver.h"
#include "simulate/Players.h"
#include "support/Installation.h"
#include "window/VirtualDisplay.h"

namespace tavinore {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
constexpr Vec2 kTall{375, 667};
constexpr Vec2 kWide{800, 600};

struct Gesture {
  Vec2 from;
  Vec2 to;
};

// The scripted player on a copy of the real game's store. It finds out where things are in a window of that
// size, and what they look like.
class Rehearsal {
 public:
  Rehearsal(const std::filesystem::path& store, Vec2 size, std::string_view firstScreen) {
    if (!store.empty()) std::filesystem::copy(store, _data.Path());
    _game.emplace(Driver::Options{.dataDirectory = _data.Path(), .size = size, .online = false});
    _game->Until(firstScreen);
    _game->Frames(kSecond);
  }

  Driver* operator->() { return &*_game; }

  Gesture Drop(int slot, Block origin) {
    const Vec2 from =
        Scene::WorldToScreen(BoardScreen::Shown()->GetBlockGroupTrans(true, slot)->WorldPosition());
    const Vec2 to = _game->Carry(slot, origin);
    _game->Up(to);
    _game->Frames(5 * kSecond);
    return {from, to};
  }

 private:
  TemporaryDirectory _data;
  std::optional<Driver> _game;
};

// The real executable, in a real window. Nothing here counts on the machine's speed: each step is one that
// does no harm when it comes too early or too often, and is repeated until its effect is seen.
class RealWindowTest : public testing::Test {
 protected:
  static bool Eventually(const std::function<bool()>& attempt) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!attempt()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(100ms);
    }
    return true;
  }

  void Start(const std::string& program, Vec2 size) {
    // The graphics driver leaks when it is unloaded.
    game.emplace(display.Showing({"env", "--chdir=/", "ALSOFT_DRIVERS=null", "ASAN_OPTIONS=detect_leaks=0",
                                  program, "--offline", "--data", data.Path(), "--size",
                                  fmt::format("{}x{}", size.x, size.y)}));
    ASSERT_TRUE(Eventually([this] {
      window = display.Xdotool("search --onlyvisible --name Tavinore").value_or("");
      return !window.empty() || game->Status();
    }));
    ASSERT_FALSE(game->Status());
    display.Xdotool(fmt::format("windowmove {} 0 0", window));
  }

  void ExpectCleanExit() {
    EXPECT_TRUE(Eventually([this] { return game->Status().has_value(); }));
    EXPECT_EQ(game->Status(), 0);
  }

  void Perform(Gesture gesture) const {
    display.Xdotool(fmt::format(
        "mousemove {:.0f} {:.0f} mousedown 1 sleep 0.1 mousemove {:.0f} {:.0f} sleep 0.1 mouseup 1",
        gesture.from.x, gesture.from.y, gesture.to.x, gesture.to.y));
  }

  // Read from a copy, which cannot get in the game's way. One that caught a write half done holds nothing.
  template <class Record>
  Record Stored(std::string_view key) const {
    try {
      const TemporaryDirectory copy;
      std::filesystem::copy(data.Path(), copy.Path());
      const Prefs::Values values = Prefs::Database(copy.Path() / "prefs.db").ReadAll();
      return Json::ToObject<Record>(std::get<std::string>(values.at(std::string(key))));
    } catch (const std::exception&) {
      return {};
    }
  }
  GameData StoredGame() const { return Stored<GameData>(KeyConfig::GameData_Key); }

  void PlayTheGuide() {
    std::vector<Gesture> steps;
    for (Rehearsal rehearsal({}, kTall, "UIGame"); GuideManager::Instance().InGuide();) {
      ASSERT_LT(steps.size(), GuideManager::kMainSteps);
      const Block target = GuideManager::TargetOf(GuideManager::Instance().GetNowConf()).front();
      steps.push_back(rehearsal.Drop(GuideManager::kSlot, target));
    }
    // A step takes only its own cells, and only the end of the guide is saved.
    std::size_t next = 0;
    ASSERT_TRUE(Eventually([&] {
      if (Stored<GuideInfo>(KeyConfig::Guide_Key).guideState >= GuideState::Guide_End) return true;
      Perform(steps[next++ % steps.size()]);
      return false;
    }));
  }

  Gesture RehearseAMove() const {
    Rehearsal rehearsal(data.Path(), kWide, "UIHome");
    rehearsal->Show("UIGame");
    rehearsal->Frames(kSecond);
    const Move move =
        SimulatedPlayer(Skill::Careless).Choose(Situation::Of(BoardScreen::Shown()->Logic())).value();
    return rehearsal.Drop(move.slot, move.origin);
  }

  bool Shows(const Bitmap& expected, Vec2 point) const {
    constexpr int kTolerance = 12;
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    const auto pixel =
        std::span(expected.pixels).subspan(4 * static_cast<std::size_t>(y * expected.width + x), 3);
    return std::ranges::equal(display.PixelAt(x, y), pixel,
                              [](int a, int b) { return std::abs(a - b) < kTolerance; });
  }

  VirtualDisplay display;
  TemporaryDirectory data;
  std::optional<ChildProcess> game;
  std::string window;
};

TEST_F(RealWindowTest, AGameBegunWithTheMouseOutlastsResizingAndClosingTheWindow) {
  ASSERT_NO_FATAL_FAILURE(Start(BuiltProgram("tavinore"), kTall));
  ASSERT_NO_FATAL_FAILURE(PlayTheGuide());
  ASSERT_TRUE(Eventually([this] { return !StoredGame().blockGroupItems.empty(); }));

  // The move finds its slot only if the game has followed the window's new shape.
  display.Xdotool(fmt::format("windowsize {} {} {}", window, kWide.x, kWide.y));
  const int score = StoredGame().nowScore;
  const Gesture move = RehearseAMove();
  ASSERT_TRUE(Eventually([&] {
    Perform(move);
    return StoredGame().nowScore > score;
  }));
  display.AskToClose(window);
  ExpectCleanExit();
  const GameData left = StoredGame();

  // The second time it is the installed game, far from the build directory.
  const Installation installed;
  ASSERT_NO_FATAL_FAILURE(Start(installed.Program(), kTall));
  Rehearsal rehearsal(data.Path(), kTall, "UIHome");
  const Vec2 play = rehearsal->Find("UIHome", "@btn_play").center;
  rehearsal->Show("UIGame");
  rehearsal->Frames(kSecond);
  const auto board = rehearsal->Game().board;
  ASSERT_NE(board, decltype(board){});
  const Bitmap picture = rehearsal->Capture();
  EXPECT_TRUE(Eventually([&] {
    Perform({play, play});
    return std::ranges::all_of(kAllBlocks, [&](Block cell) {
      return board[cell.Index()] == BlockColor::None ||
             Shows(picture, Scene::WorldToScreen(BoardScreen::Shown()->Parts().board.GetMapItemPos(cell)));
    });
  }));
  game->Signal(SIGINT);
  ExpectCleanExit();
  const GameData found = StoredGame();
  EXPECT_EQ(found.blocks, left.blocks);
  EXPECT_EQ(found.nowScore, left.nowScore);
  EXPECT_EQ(Json::ToJson(found.blockGroupItems), Json::ToJson(left.blockGroupItems));
}

}  // namespace
}  // namespace tavinore
