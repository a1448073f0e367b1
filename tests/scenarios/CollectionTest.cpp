/*
 * Checks how trophies are gained, kept and shown. The first test earns them through dialogs and
 * awards and reads the shelves after a restart; the second feeds CollectManager directly and reads
 * the saved list.
 */
#include <gmock/gmock.h>

#include "app/config/ConfigManager.h"
#include "app/saved/KeyConfig.h"
#include "framework/ui/UIManager.h"
#include "home/collect/CollectManager.h"
#include "home/collect/UICollect.h"
#include "services/awards/AwardManager.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class CollectionTest : public StartedGameTest {
 protected:
  // Sorts the icons by y and then by x, so that the result follows the shelves whatever order
  // FindAll gives. An icon without a sprite yields an empty string, which keeps its place in the
  // list.
  std::vector<std::string> ShownTrophies() {
    std::vector<std::string> sprites;
    auto icons = game->FindAll("UICollect", "@img_icon");
    std::ranges::sort(icons, {}, [](const auto& icon) { return std::pair(icon.center.y, icon.center.x); });
    for (const VisibleNode& icon : icons) sprites.push_back(icon.sprite.value_or(""));
    return sprites;
  }
};

TEST_F(CollectionTest, TrophiesOfTheLadderAndTheTreeStandOnTheirShelvesAfterARestart) {
  EXPECT_FALSE(CollectManager::Instance().ExistCollect());
  game->Show("UICollectAward");
  EXPECT_TRUE(CollectManager::Instance().ExistCollectById(200004)) << "It is owned before the claim.";
  game->Frames(30);
  game->Tap("UICollectAward", "@img_get");
  game->UntilHidden("UICollectAward");
  const ConfigManager& config = ConfigManager::Instance();
  AwardManager::Instance().AddTreeEndAward(2, config.GetTreeAwardByRank(2));
  AwardManager::Instance().AddCollectAward(config.GetTreeConfigByLevel(5)->award);

  SetTimeZone("LINT-14");  // Already the 12th here; the date shown is that of UTC.
  Restart();
  UIManager::Instance().ShowUI<UICollect>();
  game->Until("UICollect");
  EXPECT_THAT(ShownTrophies(), ElementsAre(EndsWith("tree_5.png"), EndsWith("place_2.png")));
  EXPECT_EQ(game->Text("UICollect", "@txt_time"), "2025.06.11");
  game->Tap("UICollect", "@btn_cup");
  EXPECT_THAT(ShownTrophies(), ElementsAre(EndsWith("rank_4.png")));
  EXPECT_EQ(game->FindAll("UICollect", "@go_empty").size(), 7);
  game->Tap("UICollect", "@btn_close");
  game->UntilHidden("UICollect");
}

TEST_F(CollectionTest, AGroupKeepsItsHighestLevelInItsPlace) {
  const ConfigManager& config = ConfigManager::Instance();
  // Edits the shared config in place, so that 200001 and 200002 form one group in which 200002 has
  // the higher level.
  auto& higher = const_cast<gameconf::CollectConfDefine&>(*config.GetCollectConfigById(200002));
  higher.group = config.GetCollectConfigById(200001)->group;
  higher.groupLv = 2;
  int time = 0;
  // The third call puts 200002 in the place of 200001. The fourth brings the lower level again and
  // changes nothing, and the fifth renews the time of 300001 from 2 to 5.
  for (const int id : {200001, 300001, 200002, 200001, 300001})
    CollectManager::Instance().AddCollect(id, ++time);
  EXPECT_EQ(game->Pref(KeyConfig::CollectList_Key),
            Prefs::Value(R"([{"collectId":200002,"time":3},{"collectId":300001,"time":5}])"));
}

}  // namespace
}  // namespace tavinore
