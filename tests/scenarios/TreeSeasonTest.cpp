/*
 * Plays the tree event from its unlock to its final award through the screens, with a simulated
 * player making the moves. Step is the heart of it: it answers one dialog or makes one move, and
 * the longer helpers repeat it until a screen or a span of time is reached. The test first plays
 * normal games until the event is unlocked, then tree games until the first stage can be filled,
 * and finally lets the period run out. Limits on steps and games make a stalled run fail instead
 * of hanging.
 */
#include "app/config/ConfigManager.h"
#include "app/config/GameSimulateConfig.h"
#include "app/profile/PlayerInfoManager.h"
#include "app/utils/TimeUtils.h"
#include "simulate/Players.h"
#include "support/BoardTest.h"
#include "tree/event/TreeManager.h"

namespace tavinore {
namespace {

// The tree event from its unlock to its award, by touch alone.
class TreeSeasonTest : public BoardTest {
 protected:
  static constexpr int kMostSteps = 2000;
  static constexpr int kMostGames = 20;

  // A screen can be up well before its button is, so both are awaited, and one more second lets a
  // moving button come to rest.
  void Press(std::string_view where, std::string_view button) {
    game->Until(where);
    game->WaitUntil([&] { return game->IsVisible(where, button); }, 30 * kSecond);
    game->Frames(kSecond);
    game->Tap(where, button);
  }

  // Answers whatever has come up, or else makes a move.
  void Step(Skill skill) {
    game->Frames(kSecond / 4);
    // The order matters: an ad or a dialog covers the board, so a move is considered only when
    // none of them is open.
    if (game->IsShown("Ad")) return WatchAd(20);
    if (game->IsShown("UIGameMagicTime")) {
      Press("UIGameMagicTime", "card0");
      game->Tap("UIGameMagicTime", "@img_choose");
      ++cardsChosen;
      return;
    }
    for (const char* dialog : {"UIGameDie", "UISurpriseLucky", "UIStar", "UIAward", "UIBoxAward"}) {
      if (game->IsShown(dialog)) return game->Back();
    }
    const BoardScreen* board = BoardScreen::Shown();
    if (!board || !board->CheckGame()) return;
    // The running number gives each decision its own input and repeats the same series in the next
    // run.
    const std::optional<Move> move = SimulatedPlayer(skill, ++moves).Choose(Situation::Of(board->Logic()));
    const std::vector<GameView::Group> groups = game->Game().groups;
    // The logic may already hold a group that is not on screen yet. Such a move is skipped and a
    // later step decides anew.
    if (move && std::ranges::count(groups, move->slot, &GameView::Group::slot) > 0)
      game->Drop(move->slot, move->origin);
  }

  // Plays well until it is enough, then badly, and sits through the result.
  void PlayGame(std::string_view result, const std::function<bool()>& enough) {
    for (int step = 0; !game->IsShown(result); ++step) {
      // A failed assertion leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
      // to stop the test as well.
      ASSERT_LT(step, kMostSteps);
      Step(enough() ? Skill::Careless : Skill::Strong);
    }
    Linger(20);
  }

  void Linger(int seconds) {
    // A step runs for at least a quarter of a second, so four make a second: 20 seconds take 80
    // steps.
    for (int step = 0; step < 4 * seconds; ++step) Step(Skill::Careless);
  }

  // The tree's button first pours and claims what there is.
  void StartTreeGame() {
    // One press may only pour or claim, so it is repeated until the game opens. The lingering
    // after the last press can already make a few careless moves in it.
    for (int presses = 0; presses < kMostGames && !game->IsShown("UITreeGame"); ++presses) {
      Press("UITree", "@img_play");
      game->Frames(6 * kSecond);
      Linger(2);
    }
  }

  static const TreeInfo& Info() { return TreeManager::Instance().GetInfo(); }
  static PlayerInfoManager& Player() { return PlayerInfoManager::Instance(); }

  int cardsChosen = 0;
  unsigned moves = 0;
};

TEST_F(TreeSeasonTest, APlayerUnlocksGrowsAndIsAwardedInOnePeriod) {
  for (int games = 0; !Player().GetOpenWeek(); ++games) {
    ASSERT_LT(games, kMostGames);
    Press("UIHome", "@btn_play");
    game->Until("UIGame");
    const int needed = GameSimulateConfig::Instance().OpenWeekMaxScore;
    ASSERT_NO_FATAL_FAILURE(PlayGame("UIGameResult", [&] {
      // The best score need not include the running game yet, so the larger of the two decides.
      return std::max(Player().GetMaxScore(), game->Game().data.nowScore) >= needed;
    }));
    Press("UIGameResult", "@btn_home");
    Linger(3);
  }
  EXPECT_FALSE(game->IsShown("UITreeTip")) << "The event opens tomorrow.";

  game->Restart(24 * 3600);
  Press("UITreeTip", "@img_play");
  const int firstStage = ConfigManager::Instance().GetTreeTargetByLevel(1);
  // Poured and banked water count together, because the button pours between games. With a target
  // of 100, 60 poured and 40 banked are enough.
  const auto enough = [&] { return Info().waterCnt + Info().saveWaterCnt >= firstStage; };
  for (int games = 0; !enough(); ++games) {
    ASSERT_LT(games, kMostGames);
    StartTreeGame();
    ASSERT_NO_FATAL_FAILURE(PlayGame("UITreeGameResult", enough));
    Press("UITreeGameResult", "@img_play");
  }
  EXPECT_GT(cardsChosen, 0);
  EXPECT_GT(Info().maxScore, 0);

  Press("UITree", "@go_water");
  const int gold = Player().GetGold();
  Press("UITree", "@go_claim");
  game->Until("UIBoxAward");
  Linger(8);
  EXPECT_GT(Info().treeLevel, 1);
  EXPECT_EQ(Info().awardList.front().state, TaskStateEnum::Complete);
  EXPECT_GT(Player().GetGold(), gold);

  StartTreeGame();
  // Moves the clock by exactly what is left of the period, while a game is open.
  game->MoveClock(static_cast<double>(Info().endTime - TimeUtils::GetTimeSeconds()));
  game->Until("UITreeExpired", 11 * kSecond);
  Press("UITreeExpired", "@img_ok");
  game->UntilHidden("UITreeGame");
  Press("UITreeAward", "@img_claim");
  game->WaitUntil([this] { return game->IsShown("UIAward") || game->IsShown("UIBoxAward"); });
  // The award is gone once claimed, and level and score are back at the start for the next period.
  EXPECT_EQ(TreeManager::Instance().GetEndAward(), nullptr);
  EXPECT_EQ(Info().treeLevel, 1);
  EXPECT_EQ(Info().maxScore, 0);
}

}  // namespace
}  // namespace tavinore
