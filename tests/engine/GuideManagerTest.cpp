/*
 * Follows a new player's guides through the events they send and the state they store. The main
 * guide, the freeze lesson and the prop lesson share one manager, and each is started and then
 * moved on by its own calls. Events are noted as text in one list, so a test can check their order
 * across the lessons.
 */
#include <fmt/core.h>

#include "support/RulesTest.h"

namespace tavinore {
namespace {

using testing::ElementsAre;

// The guides of a new player, without the screens that show them.
class GuideManagerTest : public NormalRulesTest {
 protected:
  void SetUp() override {
    NormalRulesTest::SetUp();
    // The stored state has to go before InitInfo() runs, so that the manager starts as it would
    // for a new player.
    Prefs::DeleteKey(KeyConfig::Guide_Key);
    Guide().InitInfo();
    EventManager& bus = EventManager::Instance();
    // A null row marks a step of the prop lesson, which has no table row to report.
    bus.RegisterHandler(Events::Guide_Step, this, [this](const gameconf::GuideConfDefine* row) {
      events.push_back(row ? fmt::format("step {}", row->Id) : "prop");
    });
    bus.RegisterHandler(Events::Guide_Success, this, [this] { events.emplace_back("success"); });
    bus.RegisterHandler(Events::Guide_Step_Freeze, this,
                        [this](bool on) { events.push_back(fmt::format("freeze {}", on)); });
  }

  static GuideManager& Guide() { return GuideManager::Instance(); }
  static std::string Stored() { return Prefs::GetString(KeyConfig::Guide_Key); }

  std::vector<std::string> events;
};

TEST_F(GuideManagerTest, TheMainGuideTakesThreeStepsAndIsSavedOnlyAtItsEnds) {
  ASSERT_TRUE(Guide().NeedGuide());
  Guide().StartGuide();
  Guide().NextGuide();
  EXPECT_EQ(Stored(), R"({"guideState":1,"freezeGuide":false})");
  EXPECT_FALSE(Guide().NeedPropGuide() || Guide().NeedFreezeGuide());
  // The second step is current here. Its cells may come in any order, but all of them are needed,
  // and another row does not count.
  EXPECT_TRUE(Guide().CheckGuideTargetPos({{1, 7}, {1, 5}, {1, 6}}));
  EXPECT_FALSE(Guide().CheckGuideTargetPos({{1, 5}, {1, 6}}));
  EXPECT_FALSE(Guide().CheckGuideTargetPos({{0, 5}, {0, 6}, {0, 7}}));

  // Two calls finish the guide and the third finds nothing to do, so no event follows "success".
  for (int i = 0; i < 3; ++i) Guide().NextGuide();
  EXPECT_THAT(events, ElementsAre("step 1", "step 2", "step 3", "success"));
  EXPECT_EQ(Stored(), R"({"guideState":4,"freezeGuide":false})");
  EXPECT_FALSE(Guide().InAllGuide());
}

TEST_F(GuideManagerTest, AGuidedGameIsScriptedHasNoComboAndIsNotSaved) {
  Prefs::DeleteKey(KeyConfig::GameData_Key);
  Guide().StartGuide();
  BeginGame(Logic());
  EXPECT_EQ(Json::ToJson(Logic().CreateBlockGroupList(false)), R"([{"id":2,"color":5,"index":1}])");
  EXPECT_TRUE(Data().blockGroupItems.empty());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(CompleteRows(Logic(), 1).clear.value().score, 10);
  EXPECT_FALSE(Prefs::Get(KeyConfig::GameData_Key));

  // Once the guide is over, the next deal saves the game, including the 22 points scored while
  // saving was held back.
  for (int i = 0; i < GuideManager::kMainSteps; ++i) Guide().NextGuide();
  Logic().CreateBlockGroupList(false);
  EXPECT_EQ(Logic().StoredGame().nowScore, 22);
}

TEST_F(GuideManagerTest, EachLessonCountsAsGivenOnceItStarts) {
  // Moving on a lesson that has not started changes nothing and sends no event.
  Guide().NextFreezeGuide();
  ASSERT_TRUE(Guide().NeedFreezeGuide() && Guide().NeedPropGuide());
  Guide().StartFreezeGuide();
  EXPECT_TRUE(Guide().InAllGuide());
  Guide().NextFreezeGuide();

  Guide().StartPropGuide();
  Guide().NextPropGuide();
  EXPECT_TRUE(Guide().InAllGuide());
  Guide().NextPropGuide();
  EXPECT_FALSE(Guide().InAllGuide());
  EXPECT_THAT(events, ElementsAre("freeze true", "freeze false", "prop", "prop", "prop"));
  EXPECT_EQ(Stored(), R"({"guideState":5,"freezeGuide":true})");
  Restart();
  EXPECT_FALSE(Guide().NeedFreezeGuide() || Guide().NeedPropGuide());
}

}  // namespace
}  // namespace tavinore
