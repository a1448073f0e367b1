/*
 * Sends presses, moves and wheel turns to the scene and checks which handlers run, who has the
 * keyboard and how far a list scrolls. Handlers append words to one string, and Heard hands it
 * over and empties it, so each expectation covers what happened since the last. The list tests
 * reuse those handlers on their cells, which shows whether a gesture counted as a click or as a
 * drag.
 */
#include "platform/scene/Pointer.h"

#include "platform/SceneFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"

namespace tavinore {
namespace {

constexpr Vec2 kMiddle = Scene::kDesignSize / 2;

class PointerTest : public SceneFixture {
 protected:
  void Listen(const Ref<Node>& node) {
    node->SetPointerHandlers({.down = [this](auto&) { heard += "down "; },
                              .up = [this](auto&) { heard += "up "; },
                              .click = [this] { heard += "click"; }});
  }
  std::string Heard() { return std::exchange(heard, ""); }
  static void Tap(Vec2 point) {
    Pointer::Down(point);
    Pointer::Up(point);
  }

  std::string heard;
};

TEST_F(PointerTest, APressAlwaysEndsButClicksOnlyWhenItShould) {
  const auto button = Show(R"(<node size="100 100"><node size="50 50" touch="true"/></node>)");
  Listen(button);
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "down up click");

  // Each of these comes between press and release. The button must still hear "up", so that it
  // does not stay pressed, but no click. Moved by 200, its half width of 50 no longer reaches the
  // pointer.
  const std::vector<std::function<void()>> spoilers{
      [&] { button->SetActive(false); },
      [&] { button->SetInteractable(false); },
      [&] { button->SetLocalPosition({200, 0}); },
      Pointer::Lose,
  };
  for (const auto& spoil : spoilers) {
    Pointer::Down(kMiddle);
    spoil();
    Pointer::Up(kMiddle);
    EXPECT_EQ(Heard(), "down up ");
    button->SetActive(true);
    button->SetInteractable(true);
    button->SetLocalPosition({});
  }
}

TEST_F(PointerTest, HandlersMayReplaceThemselvesAndDestroyTheirNode) {
  const auto button = Show(R"(<node size="100 100"/>)");
  button->SetPointerHandlers({.down = [&](auto&) {
    button->SetPointerHandlers({.up = [&](auto&) { button->Destroy(); }, .click = [] { ADD_FAILURE(); }});
    // The closure still writes here after it has been replaced, so a running handler must be kept
    // alive until it returns.
    heard = "replaced";
  }});
  Tap(kMiddle);
  EXPECT_EQ(heard, "replaced");
  EXPECT_FALSE(button);
}

TEST_F(PointerTest, APressElsewhereTakesTheKeyboardAway) {
  const auto input = Show(R"(<input size="100 100"/>)");
  Tap(kMiddle);
  Pointer::Down(kMiddle);
  EXPECT_EQ(InputField::Focused(), input);
  // The keyboard goes at the press itself, without waiting for a release.
  Pointer::Down({5, 5});
  EXPECT_FALSE(InputField::Focused());
}

// Fifty cells of 100 in a view of 400: the offset ends at 20 + 50 * 110 - 10 + 20 - 400.
class ScrollListTest : public PointerTest {
 protected:
  static constexpr float kEnd = 5130;

  void MakeList(const std::string& direction) {
    list = Show(R"(<scroll size="400 400" spacing="10" margin="20" direction=")" + direction +
                R"("><node size="300 300"/></scroll>)")
               .As<ScrollList>();
    list->SetSource({list->Child(0), [] { return 50; }, [](int) { return 100.0f; },
                     [this](const Ref<Node>& cell, int index) {
                       cell->SetTag(std::to_string(index));
                       Listen(cell);
                     }});
    list->Reload();
  }
  // Moves five times, a frame apart. Resting before the release lets the speed die down; without
  // it the list is flung.
  static void Swipe(Vec2 perFrame, int restingFrames = 0) {
    Vec2 point = kMiddle;
    Pointer::Down(point);
    for (int i = 0; i < 5; ++i) {
      Pointer::Move(point += perFrame);
      Frames(1);
    }
    Frames(restingFrames);
    Pointer::Up(point);
  }

  Ref<ScrollList> list;
};

TEST_F(ScrollListTest, RecyclesItsCellsAndKeepsWithinTheContent) {
  MakeList("horizontal");
  list->JumpTo(10);
  // Cell 10 begins at 20 + 10 * 110 = 1120. The view then ends at 1520 and touches cells 10 to 13;
  // the middle of cell 11 is at 1280, 40 before the view's middle at 1320.
  EXPECT_EQ(list->ScrollOffset(), 1120);
  const auto cells = list->ActiveCells();
  ASSERT_EQ(cells.size(), 4);
  EXPECT_EQ(cells[1].view->Tag(), "11");
  EXPECT_THAT(cells[1].view->LocalPosition(), IsAt(-40, 0));
  EXPECT_THAT(cells[1].view->Size(), IsAt(100, 300));

  list->ScrollTo(99999, 1s);
  Frames(60);
  EXPECT_EQ(list->ScrollOffset(), kEnd);
  EXPECT_EQ(list->ActiveCells().back().index, 49);
  // At most five cells can touch the view, since six would need four whole cells and five gaps,
  // 450 in all. That leaves one child to spare.
  EXPECT_LE(list->ChildCount(), 6);
  list->Reload();
  EXPECT_EQ(list->ActiveCells().front().view->Tag(), "0");
}

TEST_F(ScrollListTest, ADragFromAButtonScrollsAndATapClicks) {
  MakeList("vertical");
  // Five units in all are still a tap.
  Swipe({0, -1});
  EXPECT_EQ(Heard(), "down up click");
  EXPECT_EQ(list->ScrollOffset(), 0);

  // Five moves of 20 give exactly 100, so the distance it takes to recognise a drag is not lost.
  Swipe({0, -20}, 30);
  Frames(30);
  EXPECT_EQ(Heard(), "down up ");
  EXPECT_NEAR(list->ScrollOffset(), 100, 0.01);

  list->SetDragEnabled(false);
  Swipe({0, -20});
  Pointer::Wheel(kMiddle, -1);
  EXPECT_NEAR(list->ScrollOffset(), 100, 0.01);
}

TEST_F(ScrollListTest, AFlingCoastsToTheEndOrToAListenersLimit) {
  MakeList("horizontal");
  list->SetScrollOffset(kEnd - 500);
  // The swipe itself covers 150 of the 500, and the fling has to coast the other 350 and stop
  // there.
  Swipe({-30, 0});
  Frames(120);
  EXPECT_NEAR(list->ScrollOffset(), kEnd, 0.5);

  // The listener sets the offset from within the scroll's own callback. The swipe back reaches
  // kEnd - 150, so the limit is met while coasting and must hold exactly.
  list->OnScrolled([&] { list->SetScrollOffset(std::max(list->ScrollOffset(), kEnd - 400)); });
  Swipe({30, 0});
  Frames(120);
  EXPECT_EQ(list->ScrollOffset(), kEnd - 400);
}

}  // namespace
}  // namespace tavinore
