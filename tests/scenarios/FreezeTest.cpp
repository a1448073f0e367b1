#include <fmt/core.h>

#include <map>
#include <string>

#include "support/BoardTest.h"

namespace tavinore {
namespace {

// The freeze as the player meets it: when it starts, and what the groups look like during it.
class FreezeTest : public BoardTest {
 protected:
  void Resume() {
    game->Show(screen);
    game->Frames(kSecond / 2);
  }

  // The look of the group in that slot, by the sprite of its first cell.
  bool LooksGrey(int slot) const {
    const int id = game->Game().data.GroupInSlot(slot)->id;
    const std::string cell = fmt::format("slot{}/NewBlock_{}/blocks/#0/@img_item", slot, id);
    return game->Find(screen, cell).sprite ==
           fmt::format("Assets/AssetPackage/Game/Game/Image/fangkuai{}.png", BlockColor::Gray);
  }
};

TEST_F(FreezeTest, ABarLeftFullStartsItsFreezeAtTheEndOfTheNextDrop) {
  // The last turn of a freeze carries over more energy than the next bar holds.
  GameData staged = Frozen(Staged({}, {kDot, kDot, kDot}), 1);
  staged.energy = 10 * staged.maxEnergy;
  Enter(staged);
  game->Drop(0, {0, 0});
  Rest();
  ASSERT_FALSE(game->Game().data.inFreeze);
  ASSERT_GE(game->Game().data.energy, game->Game().data.maxEnergy);

  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "restarted" : "gone home");
    if (kill) {
      Restart();
    } else {
      Leave();
    }
    Resume();
    Rest();
    EXPECT_FALSE(game->Game().data.inFreeze);
  }
  game->Drop(1, {7, 7});
  EXPECT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(game->Game().data.remainFreezeCnt, game->Game().data.maxRemainFreezeCnt);
}

TEST_F(FreezeTest, ADropWhoseEnergyWasOnItsWayStartsItsFreezeAlthoughTheGameWasLeft) {
  GameData staged = Staged({"e"}, {kDot, kDot, kDot});
  staged.energy = staged.maxEnergy - kPropEnergy;
  Enter(staged);
  game->Drop(0, {0, 0});
  Leave();
  Resume();
  EXPECT_TRUE(game->Game().data.inFreeze);
  EXPECT_EQ(game->Game().data.remainFreezeCnt, staged.maxRemainFreezeCnt);
}

TEST_F(FreezeTest, AKillInAnyFrameOfAFreezeStartingDropResumesInThatFreeze) {
  // One drop fills the bar by its own energy and clears two lines; the other by an energy prop.
  GameData byItsOwn = Staged({"#######", "#######", "", "#"}, {kStandingPair, kDot, kDot});
  byItsOwn.energy = byItsOwn.maxEnergy - 1;
  GameData byAProp = Staged({"#######e", "#######", "", "#"}, {kStandingPair, kDot, kDot});
  byAProp.energy = byAProp.maxEnergy - kPropEnergy;
  for (const GameData& staged : {byItsOwn, byAProp}) {
    Enter(staged);
    game->Drop(0, {0, 7});
    std::map<std::string, GameData> saves;
    for (int frame = 0; frame < 4 * kSecond; ++frame, game->Frames(1))
      saves[Json::ToJson(Stored())] = Stored();
    ASSERT_TRUE(game->Game().data.inFreeze);
    Leave();

    for (const auto& [text, save] : saves) {
      SCOPED_TRACE(text);
      Enter(save);
      Rest();
      EXPECT_TRUE(game->Game().data.inFreeze);
      EXPECT_EQ(game->Game().data.remainFreezeCnt, staged.maxRemainFreezeCnt);
      Leave();
    }
  }
}

TEST_F(FreezeTest, AGroupThatMayBeDroppedOverBlocksIsNotGrey) {
  Enter(Frozen(Staged(Crowded(), {kBigSquare, kDot, kDot}), 1));
  EXPECT_FALSE(LooksGrey(0));

  // The freeze's last turn. Afterwards only empty cells take blocks again.
  game->Drop(1, {0, 0});
  Rest();
  ASSERT_FALSE(game->Game().data.inFreeze);
  EXPECT_TRUE(LooksGrey(0));
  EXPECT_FALSE(LooksGrey(2));
}

}  // namespace
}  // namespace tavinore
