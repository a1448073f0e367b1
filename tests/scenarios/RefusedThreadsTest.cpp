#include <algorithm>

#include "app/config/MusicConfig.h"
#include "bench/SteadyPlayer.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "platform/host/SystemScreen.h"
#include "playtest/ScreenCatalog.h"
#include "support/GameTest.h"
#include "support/threads/ThreadLimit.h"

namespace tavinore {
namespace {

// The game while the system refuses every thread that it would start of its own, from start-up on: to read
// the package, write the store, open the sound and load its clips, decode sprites and make glyphs ahead.
class RefusedThreadsTest : public GameTest {
 protected:
  RefusedThreadsTest() { options.audio = Audio::Output::Loopback; }

  struct Shot {
    std::string place;
    Bitmap picture;
  };

  // Every screen of the catalogue a second after it was opened, and a game a few moves in.
  std::vector<Shot> Tour() {
    std::vector<Shot> shots;
    const auto take = [&](std::string place) {
      const Driver::Statistics stats = game->Stats();
      EXPECT_EQ(stats.errors, 0) << place;
      EXPECT_EQ(stats.missingGlyphs, 0) << place;
      shots.push_back({std::move(place), game->Capture()});
    };
    for (const auto& [screen, entry] : MakeScreenCatalog()) {
      game->Show(screen);
      game->Frames(Driver::kFramesPerSecond);
      take(std::string(screen));
      for (SystemScreen* system : SystemScreen::Presented()) system->Dismiss();
      for (const std::string& shown : game->Screens()) {
        if (shown != "UIEffect" && shown != "UIBg") UIManager::Instance().HideUI(shown);
      }
      game->Frames(1);
    }
    game->Show("UIGame");
    SteadyPlayer player(*game, Skill::Strong);
    for (int move = 0; move < 12; ++move) player.Act();
    take("a game");
    return shots;
  }

  float Heard() {
    AudioManager::Instance().StopAllSound();
    Audio::RenderMix(1s);
    AudioManager::Instance().PlayEffect(MusicConfig::Audio_Click);
    game->Frames(3);
    return std::ranges::max(Audio::RenderMix(1s));
  }

  std::optional<ThreadLimit::Refusal> refusal{std::in_place};  // Before the game starts.
  TemporaryDirectory allowedData;
};

TEST_F(RefusedThreadsTest, EveryScreenAndAGameAreDrawnWholeAndHeard) {
  const int threads = ThreadLimit::Started();
  const std::vector<Shot> refused = Tour();
  EXPECT_GT(Heard(), 0.05F);
  EXPECT_EQ(ThreadLimit::Started(), threads) << "some thread was not refused";

  // The same on a store of its own, with threads.
  game->Quit();
  refusal.reset();
  options.dataDirectory = allowedData.Path();
  Start();
  const std::vector<Shot> allowed = Tour();
  EXPECT_GT(Heard(), 0.05F);
  ASSERT_GT(ThreadLimit::Started(), threads) << "no thread was wanted";
  ASSERT_EQ(refused.size(), allowed.size());
  for (std::size_t i = 0; i < refused.size(); ++i) {
    const auto& [place, picture] = refused[i];
    EXPECT_TRUE(picture.pixels == allowed[i].picture.pixels)
        << place << " is drawn otherwise without threads";
  }
}

}  // namespace
}  // namespace tavinore
