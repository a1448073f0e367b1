/*
 * Shows screens in a started game and checks which of their hooks run, in what order and with
 * which arguments. ShowUI begins a load and gives back a task; awaiting it runs the game until the
 * load has ended, so a test can hide, show again or break a screen in between. The probe screen
 * writes down its hooks as words, and reading them empties the record, so a comparison covers what
 * happened since the last one. The pool tests take views and effects out, put them back and check
 * which object comes next. The curve test at the end needs no game.
 */
#include <gmock/gmock.h>

#include "framework/resources/PoolManager.h"
#include "framework/resources/ResManager.h"
#include "framework/resources/SkeletalAnimManager.h"
#include "framework/ui/BackManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "support/StartedGameTest.h"

namespace tavinore {
namespace {

// Views that the game has not loaded by itself. The dialog has a child "root".
constexpr std::string_view kDialogView = "Assets/AssetPackage/Game/Language/UI/LanguageView.prefab";
constexpr std::string_view kPlainView = "Assets/AssetPackage/Game/Common/UI/Mask.prefab";
constexpr std::string_view kSkeletonView = "Assets/AssetPackage/Game/Award/Effect/GiftBox.prefab";

// The hooks append words to steps, so one string comparison checks which ran and in what order.
// The number among them tells which show's arguments were taken.
class Probe : public UIBase {
 public:
  Probe() : UIBase(UILayer::Dialog, kDialogView) {}
  void SetParams(int value) { steps += std::to_string(value) + " "; }

  std::string steps;
  bool breaks = false;

 private:
  void OnInit() override { steps += "init "; }
  void OnShow() override {
    // Thrown before "show" is written, so a show that breaks leaves its number and then "hide",
    // without "show" or "text".
    if (breaks) throw std::runtime_error("broken");
    steps += "show ";
    // The task needs a full second of showing. A hide before then ends it, and "lingered" is not
    // written.
    RunWhileShown(Linger());
  }
  void RefreshText() override { steps += "text "; }
  void OnAnimationShow() override { steps += "popped "; }
  void OnHide() override { steps += "hide "; }

  Task<> Linger() {
    co_await Delay(1s);
    steps += "lingered ";
  }
};

// Its prefab does not exist, so a load of it fails.
struct Missing : UIBase {
  Missing() : UIBase(UILayer::Dialog, "Assets/AssetPackage/Game/Nowhere.prefab") {}
};

// Screens are told apart by their type, so these share one view and differ in layer and age alone.
template <UILayer kLayer>
struct OnLayer : UIBase {
  OnLayer() : UIBase(kLayer, kPlainView) {}
};
struct Page : OnLayer<UILayer::Normal> {};
struct Older : OnLayer<UILayer::Dialog> {};
struct Newer : OnLayer<UILayer::Dialog> {};
struct Cover : OnLayer<UILayer::Top> {};
struct Refuser : OnLayer<UILayer::Dialog> {
  // The back key passes over such a screen to the next one that may be closed.
  Refuser() { CanBack = false; }
};

// Takes the task by value so that the coroutine owns it while it waits. The result is written
// through the pointer, which has to stay valid until then.
template <class T>
Task<> Keep(Task<T> task, std::optional<T>* result) {
  *result = co_await task;
}

class ScreensTest : public StartedGameTest {
 protected:
  static UIManager& Ui() { return UIManager::Instance(); }
  static Probe& TheProbe() { return *Ui().GetUIScript<Probe>(); }
  // Empties the record as it reads it.
  static std::string Steps() { return std::exchange(TheProbe().steps, {}); }

  // Runs frames until the task has a result. If the wait ends without one, the caller gets T{}:
  // null for a screen, false for a flag.
  template <class T>
  T Await(Task<T> task) {
    std::optional<T> result;
    Keep(std::move(task), &result);
    game->WaitUntil([&result] { return result.has_value(); });
    return result.value_or(T{});
  }
};

TEST_F(ScreensTest, ADialogIsSetUpOncePopsInAndTakesItsTasksWithIt) {
  Await(Ui().ShowUI<Probe>(1));
  EXPECT_EQ(Steps(), "init 1 show text ");
  const Ref<Node> view = TheProbe().Root();
  // The popup grows from a small scale, so right after the show it is below 0.6; twenty frames
  // later it has reached 1.
  EXPECT_LT(view->Find("root")->LocalScale().x, 0.6F);
  // A show of a screen that is already up returns it and drops the arguments: no "2" turns up in
  // the steps below.
  EXPECT_EQ(Await(Ui().ShowUI<Probe>(2)), &TheProbe());
  game->Frames(20);
  EXPECT_FLOAT_EQ(view->Find("root")->LocalScale().x, 1);
  Ui().HideUI<Probe>();
  // With the twenty frames before, this is more than the second that Linger waits, yet "lingered"
  // is missing because the hide ended it.
  game->Frames(60);
  EXPECT_EQ(Steps(), "popped hide ");

  Await(Ui().ShowUI<Probe>(3));
  // Seventy frames at sixty a second are just over the second that Linger needs. There is no
  // "init" this time, as the view was kept.
  game->Frames(70);
  EXPECT_EQ(Steps(), "3 show text popped lingered ");
  EXPECT_EQ(TheProbe().Root(), view);
}

TEST_F(ScreensTest, ADestroyedScreenIsSetUpAgainOnANewView) {
  Await(Ui().ShowUI<Probe>(1));
  const Ref<Node> view = TheProbe().Root();
  TheProbe().Destroy();
  EXPECT_FALSE(view);
  Await(Ui().ShowUI<Probe>(2));
  // Destroying a shown screen hides it first, and the next show runs OnInit again because the view
  // is a new one.
  EXPECT_EQ(Steps(), "init 1 show text hide init 2 show text ");
}

TEST_F(ScreensTest, ShowHideAndShowDuringOneLoadEndsWithOneView) {
  const Ref<Node> layer = Ui().GetTransByLayerUI(UILayer::Dialog);
  const int viewsBefore = layer->ChildCount();
  // The hide calls off the first show but not the load. The second show takes that load over with
  // its argument 2, and the third only waits for it, so its 3 is dropped.
  auto cancelled = Ui().ShowUI<Probe>(1);
  ASSERT_TRUE(Ui().CheckViewState<Probe>(LoadViewState::Loading));
  Ui().HideUI<Probe>();
  auto wanted = Ui().ShowUI<Probe>(2);
  auto waiting = Ui().ShowUI<Probe>(3);

  EXPECT_EQ(Await(std::move(cancelled)), nullptr);
  EXPECT_EQ(Await(std::move(wanted)), &TheProbe());
  EXPECT_EQ(Await(std::move(waiting)), &TheProbe());
  EXPECT_EQ(Steps(), "init 2 show text ");
  EXPECT_EQ(layer->ChildCount(), viewsBefore + 1);
  // The screen was asked for three times but may be listed once, or the layer would handle it
  // twice.
  EXPECT_EQ(std::ranges::count(Ui().GetScriptListByLayer(UILayer::Dialog), &TheProbe()), 1);
}

TEST_F(ScreensTest, AFailedShowEndsHiddenAndCanBeTriedAgain) {
  auto failing = Ui().ShowUI<Missing>();
  // Asked for while the first load is still going, so both callers wait for one failure and both
  // get null.
  EXPECT_EQ(Await(Ui().ShowUI<Missing>()), nullptr);
  EXPECT_EQ(Await(std::move(failing)), nullptr);
  EXPECT_TRUE(Ui().CheckViewState<Missing>(LoadViewState::Loaded_Hide));

  auto breaking = Ui().ShowUI<Probe>();
  // Set after ShowUI has created the screen but before the load ends, so that OnShow is the step
  // that breaks.
  TheProbe().breaks = true;
  EXPECT_EQ(Await(std::move(breaking)), nullptr);
  EXPECT_FALSE(TheProbe().Root()->IsActive());
  TheProbe().breaks = false;
  EXPECT_EQ(Await(Ui().ShowUI<Probe>()), &TheProbe());
  // One for the missing prefab, which two callers shared, and one for the throw in OnShow.
  expectedFaults = 2;
}

// A caller that hands a screen something to look after keeps it unless the screen took the arguments. One
// that took them and then broke has hidden, with its OnHide.
TEST_F(ScreensTest, AnEntrustedScreenSaysWhetherItTookTheArguments) {
  EXPECT_FALSE(Await(Ui().Entrust<Missing>()));

  auto calledOff = Ui().Entrust<Probe>(1);
  Ui().HideUI<Probe>();
  EXPECT_FALSE(Await(std::move(calledOff)));
  EXPECT_EQ(Steps(), "");

  EXPECT_TRUE(Await(Ui().Entrust<Probe>(2)));
  // The screen is already up with 2, so the 3 is not taken and the caller keeps what it wanted to
  // hand over.
  EXPECT_FALSE(Await(Ui().Entrust<Probe>(3)));
  EXPECT_EQ(Steps(), "init 2 show text ");
  Ui().HideUI<Probe>();
  TheProbe().breaks = true;
  EXPECT_TRUE(Await(Ui().Entrust<Probe>(4)));
  // The first "hide" belongs to HideUI. The failed show then took its 4, which makes the answer
  // true, and hid itself.
  EXPECT_EQ(Steps(), "hide 4 hide ");
  expectedFaults = 2;
}

TEST_F(ScreensTest, TheBackKeyGoesByLayerThenByAgeToOneScreen) {
  bool blocked = true;
  BackManager::Instance().Init([&blocked] { return blocked; });
  // A braced list is evaluated from left to right, so the screens are shown in this order and
  // Newer is younger than Older.
  const std::array<const UIBase*, 5> screens{Await(Ui().ShowUI<Older>()), Await(Ui().ShowUI<Newer>()),
                                             Await(Ui().ShowUI<Refuser>()), Await(Ui().ShowUI<Page>()),
                                             Await(Ui().ShowUI<Cover>())};
  const auto shownAfterBack = [&] {
    game->Back();
    std::string names;
    for (const UIBase* screen : screens) names += screen->IsShown() ? screen->Name() + " " : "";
    return names;
  };
  EXPECT_EQ(shownAfterBack(), "Older Newer Refuser Page Cover ");
  blocked = false;
  // The Dialog layer goes before Normal, and in it the youngest screen that may be closed goes
  // first: Newer, Older, then Page. Refuser and Cover stay up throughout.
  EXPECT_EQ(shownAfterBack(), "Older Refuser Page Cover ");
  EXPECT_EQ(shownAfterBack(), "Refuser Page Cover ");
  EXPECT_EQ(shownAfterBack(), "Refuser Cover ");
}

TEST_F(ScreensTest, APoolGivesItsNewestViewFirstAndNeverOneViewTwice) {
  const Ref<Node> layer = Ui().GetTransByLayerUI(UILayer::Top);
  const auto spawn = [&layer] { return ResManager::Instance().Spawn(kPlainView, layer); };
  const Ref<Node> a = spawn();
  const Ref<Node> b = spawn();
  // The tween is still running when b goes into the pool. It must end there, or b would grow
  // towards 3 in its next use.
  b->Scale(3, 1s);
  // The second push of b has to be ignored. Otherwise two callers would later be given the same
  // view.
  for (const Ref<Node>& view : {a, b, b}) PoolManager::Instance().PushObject(kPlainView, view);
  EXPECT_FALSE(a->IsActive());

  EXPECT_EQ(spawn(), b);
  EXPECT_EQ(spawn(), a);
  // Both pooled views are out again, so the third spawn has to make a new one.
  EXPECT_THAT(spawn(), testing::Not(testing::AnyOf(a, b)));
  game->Frames(30);
  EXPECT_FLOAT_EQ(b->LocalScale().x, 1);
}

TEST_F(ScreensTest, TrimmingDestroysTheOldestPooledViews) {
  const Ref<Node> layer = Ui().GetTransByLayerUI(UILayer::Top);
  std::vector<Ref<Node>> views(4);
  for (Ref<Node>& view : views) view = ResManager::Instance().Spawn(kPlainView, layer);
  for (const Ref<Node>& view : views) PoolManager::Instance().PushObject(kPlainView, view);
  PoolManager::Instance().Trim();
  game->Frames(1);
  // Of four pooled views, one Trim drops the two that were pushed first.
  EXPECT_FALSE(views[0] || views[1]);
  EXPECT_TRUE(views[2] && views[3]);
}

TEST_F(ScreensTest, AnEffectReturnsToItsPoolAndForgetsItsLastUse) {
  std::string ended;
  // Plays the effect once and waits until it is back in the pool, so that the next call can get
  // the same object. The letter is captured by value and marks whose callback ran.
  const auto play = [&](char use) {
    Ref<Skeleton> effect = Await(SkeletalAnimManager::Instance().CreateAnimation(
        std::string(kSkeletonView), Ui().GetTransByLayerUI(UILayer::Top), {1, 2}, true,
        [&ended, use](const Clip&) { ended += use; }));
    EXPECT_NEAR(effect->WorldPosition().y, 2, 1e-3);
    effect->Play("idle_1_hong");
    game->WaitUntil([] { return PoolManager::Instance().ExistCanUsePool(kSkeletonView); });
    return effect;
  };
  const Ref<Skeleton> first = play('a');
  EXPECT_EQ(play('b'), first);
  // Were the first callback still attached in the second use, this would hold another "a".
  EXPECT_EQ(ended, "ab");
}

TEST(BezierTest, SamplesEachPieceAndEndsOnTheLastPoint) {
  const std::vector<Vec2> path{{0, 0}, {0, 8}, {8, 8}, {8, 0}, {8, -8}, {16, -8}, {16, 0}};
  const auto sample = [&path](std::size_t count) {
    return EXDOBezier::CreateBezierPoint(std::span(path).first(count), 50);
  };
  // Three points are fewer than the four of a cubic piece, so only the last point comes out.
  EXPECT_THAT(sample(3), testing::ElementsAre(path[2]));
  ASSERT_EQ(sample(4).size(), 52);
  // Halfway along, the four points weigh 1, 3, 3 and 1 eighths: x is (0 + 0 + 24 + 8) / 8 = 4 and
  // y is (0 + 24 + 24 + 0) / 8 = 6.
  EXPECT_EQ(sample(4)[26], (Vec2{4, 6}));
  EXPECT_EQ(sample(4).back(), path[3]);
  // Seven points are two pieces sharing path[3]. The number of samples stays the same, so the
  // middle one falls on the joint.
  ASSERT_EQ(sample(7).size(), 52);
  EXPECT_EQ(sample(7)[26], path[3]);
}

}  // namespace
}  // namespace tavinore
