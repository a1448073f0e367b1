/*
 * Tests the layer around the game: screens of the system, saved data over a restart, the script
 * commands, the window and the start of the program. Most tests drive a game inside the test
 * process, frame by frame or through script lines that are answered in JSON. The last one runs the
 * built executable as a child and judges it by its exit status and what it writes to its error
 * output.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "app/config/MusicConfig.h"
#include "framework/audio/AudioManager.h"
#include "platform/host/Host.h"
#include "platform/host/SystemScreen.h"
#include "platform/host/Window.h"
#include "playtest/Protocol.h"
#include "support/GameTest.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

using testing::Contains;
using testing::HasSubstr;

class HostTest : public GameTest {};

TEST_F(HostTest, TheGameStandsStillUnderASystemScreenWhichTakesTheBackKey) {
  int frames = 0;
  int backs = 0;
  // Counts the frames and back presses that get through to the game.
  Host::SetFrameCallback([&](float) {
    ++frames;
    backs += Host::BackPressed() ? 1 : 0;
  });
  SystemScreen::Present(
      std::make_unique<SystemScreen>("Cover", "Assets/AssetPackage/Game/Common/UI/Mask.prefab"));
  game->Frames(60);
  EXPECT_THAT(game->Screens(), Contains("Cover"));
  // Sixty frames move the wall clock on by one second, while game time stays at zero and the
  // callback is not called.
  EXPECT_EQ(Clock::GameTime(), 0);
  EXPECT_EQ(Clock::WallMilliseconds(), (kStartTime + 1) * 1000);

  game->Back();
  EXPECT_FALSE(game->IsShown("Cover"));
  EXPECT_EQ(frames, 0);
  game->Back();
  game->Frames(1);
  // One frame from the back press and one from Frames. The press is seen in the first only, so
  // backs stays at 1.
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(backs, 1);
}

TEST_F(HostTest, QuittingFlushesAndADamagedStoreIsToldWithoutStoppingTheGame) {
  Prefs::SetInt("kept", 7);
  // The value survives only if it was written out when the first game ended.
  game->Restart();
  EXPECT_EQ(Prefs::GetInt("kept"), 7);

  // Quit before the files are overwritten, so that the old game cannot write good data over the
  // damage.
  game->Quit();
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    if (entry.is_regular_file()) data.Write(entry.path().filename(), std::string(5000, 'x'));
  }
  game->Restart();
  game->Frames(60);
  EXPECT_THAT(game->Text("Overlay", "@txt_message"), HasSubstr("damaged"));
  // Unlike a system screen, the notice lets game time run on.
  EXPECT_GT(Clock::GameTime(), 0.9);
  game->Tap("Overlay", "Notice");
  EXPECT_FALSE(game->IsVisible("Overlay", "Notice"));
}

TEST_F(HostTest, AScriptsMistakesAreAnsweredAndEndNothing) {
  // Among these are an unknown command, missing, negative and surplus values, names that do not
  // exist, a path that cannot be written and a byte that is not valid UTF-8. The last one must not
  // quit the game either.
  for (const char* line :
       {"dance", "frames", "frames -1", "down 1 nan", "network maybe", "until UINone 3", "tap UIBg @none",
        "view None.prefab", "show \xff", "shot /no/such/place.png", "drop 0 1.5 2", "quit now"}) {
    EXPECT_THAT(Answer(*game, line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
  }
  EXPECT_TRUE(game->IsRunning());
  // A preference that was never set is a valid answer, not an error.
  EXPECT_EQ(Answer(*game, "pref none"), R"({"ok":true,"value":null})");
}

TEST_F(HostTest, AScriptReadsTheWallClockAndTheSoundsThatPlay) {
  const auto answer = [this](std::string_view line) { return nlohmann::json::parse(Answer(*game, line)); };
  // Moving the clock by nothing just reads it.
  const double now = answer("clock 0")["time"];
  EXPECT_NEAR(now, static_cast<double>(Clock::WallMilliseconds()) / 1000, 1e-9);
  EXPECT_NEAR(answer("clock -90.25")["time"].get<double>(), now - 90.25, 1e-3);
  game->Frames(30);
  // Thirty frames are half a second: -90.25 + 0.5 = -89.75.
  EXPECT_NEAR(answer("clock 0")["time"].get<double>(), now - 89.75, 1e-3);

  const std::string warning(MusicConfig::Audio_WillDie);
  AudioManager& audio = AudioManager::Instance();
  // Silences what the game itself has started, so that the two warnings are all that is counted.
  audio.StopAllEffect();
  audio.PlayEffectSync(warning, true);
  audio.PlayEffectSync(warning, true);
  game->Frames(1);
  EXPECT_EQ(answer("stats")["sounds"], nlohmann::json({{warning, 2}}));
  audio.StopEffect(warning);
  game->Frames(1);
  EXPECT_EQ(answer("stats")["sounds"], nlohmann::json::object());
}

TEST_F(HostTest, AScriptCanShowAScreenWhileAnAdIsUp) {
  game->Show("Ad");
  // The ad has to give way to the screen that the script asks for.
  game->Show("UIExit");
  EXPECT_FALSE(game->IsShown("Ad"));
}

// The game starts up while the renderer connects; without a thread, one after the other.
TEST_F(HostTest, AWindowOpensWhenTheSystemRefusesAThreadForWhatGoesOnMeanwhile) {
  Vec2 told;
  {
    const ThreadLimit::Refusal refusal;
    const Window window({.size = Vec2{300, 400}, .offscreen = true},
                        [&told](Vec2 pixelSize) { told = pixelSize; });
  }
  EXPECT_EQ(told, (Vec2{300, 400}));
}

TEST_F(HostTest, TheExecutableRefusesABadStartWithOneMessage) {
  const TemporaryDirectory scratch;
  // The link leads to the test's own binary, and the game's executable lies beside it.
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tavinore");
  // Copied alone into an empty directory, the program finds no package next to it.
  const auto withoutPackage = scratch.Path() / "tavinore";
  std::filesystem::copy_file(program, withoutPackage);

  struct Case {
    std::string command;
    int status;
    const char* message;
  };
  const std::string fresh = fmt::format("'{}' --data '{}/data'", program.string(), scratch.Path().string());
  // The graphics driver leaks when it is unloaded.
  const std::string unseen = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 ";
  // Status 2 stands for a command line that is wrong, 1 for a start that fails later. The
  // "already" case uses the data directory that the fixture's running game holds.
  const std::vector<Case> cases{
      {fresh + " --fast", 2, "--fast"},
      {fresh + " --size 750", 2, "WIDTHxHEIGHT"},
      {fresh + " --size", 2, "needs a value"},
      {fresh + " --online --offline", 2, "exclude"},
      {fresh, 1, "no display"},
      {fmt::format("{}{} --data '{}'", unseen, fresh, data.Path().string()), 1, "already"},
      {fmt::format("{}'{}' --data '{}/data'", unseen, withoutPackage.string(), scratch.Path().string()), 1,
       "package"},
  };
  for (const Case& test : cases) {
    // The variables are removed so that a plain start finds no display, even on a desktop. env
    // also accepts assignments before the command, which is how the offscreen cases put a video
    // driver back.
    const int status =
        std::system(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                                "{} 2>'{}/said'",
                                test.command, scratch.Path().string())
                        .c_str());
    // system returns a wait status, from which the exit code has to be taken.
    EXPECT_EQ(WEXITSTATUS(status), test.status) << test.command;
    EXPECT_THAT(scratch.Read("said"), HasSubstr(test.message)) << test.command;
    // A single newline means one message, with nothing from libraries around it.
    EXPECT_EQ(std::ranges::count(scratch.Read("said"), '\n'), 1) << scratch.Read("said");
  }
}

}  // namespace
}  // namespace tavinore
