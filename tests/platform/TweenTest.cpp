/*
 * Feeds time to tweens by hand and checks what they leave on a node, from ease curves to loops,
 * replacement, shakes and callbacks. Step takes seconds and Frames takes sixtieths of a second.
 * Time adds up within a test, so the order of steps and checks matters.
 */
#include "platform/SceneFixture.h"

namespace tavinore {
namespace {

class TweenTest : public SceneFixture {
 protected:
  float XAfter(float seconds) {
    Step(seconds);
    return node->LocalPosition().x;
  }

  Ref<Node> node = Scene::Canvas()->AddChild("node");
};

TEST_F(TweenTest, EasesAreFoundByNameAndHaveTheirShape) {
  const std::initializer_list<std::tuple<const char*, float, float>> cases{
      {"OutQuad", 0.5f, 0.75f},   {"InQuart", 0.5f, 0.0625f},   {"InOutCubic", 0.75f, 0.9375f},
      {"OutBack", 0.5f, 1.0877f}, {"OutBounce", 0.5f, 0.7656f}, {"OutElastic", 0.15f, 1.3536f}};
  for (const auto& [name, t, value] : cases) {
    EXPECT_NEAR(ApplyEase(EaseByName(name).value_or(Ease::Linear), t), value, 0.001) << name;
  }
  EXPECT_EQ(EaseByName("InOutBounce"), Ease::InOutBounce);
}

TEST_F(TweenTest, RunsItsDelayAndLegsInWholeFrames) {
  // The start value applies at once, even during the delay. After 0.2 s the first leg is half
  // done, at 60 between 20 and 100; after 0.35 s the second is half done, at 50. Three more frames
  // complete the 0.4 s.
  const Tween tween =
      node->MoveLocalX(100, 200ms).From(20).Then(0, 100ms).SetDelay(100ms).SetEase(Ease::Linear);
  EXPECT_EQ(node->LocalPosition().x, 20);
  EXPECT_NEAR(XAfter(0.2f), 60, 0.01);
  EXPECT_NEAR(XAfter(0.15f), 50, 0.01);
  Frames(2);
  EXPECT_TRUE(tween.IsActive());
  Frames(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(node->LocalPosition().x, 0);
}

TEST_F(TweenTest, Loops) {
  const std::initializer_list<std::tuple<LoopType, float, float>> cases{
      {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    node->MoveLocalX(100, 1s).From(0).SetEase(Ease::Linear).SetLoops(2, type);
    EXPECT_EQ(XAfter(1.25f), inSecondLoop);
    EXPECT_EQ(XAfter(5), atEnd);
  }
}

TEST_F(TweenTest, ReplacesOnlyARivalAndOnlyWhenItStarts) {
  const Tween x = node->MoveLocalX(100, 1s).SetLoops(kForever);
  const Tween y = node->MoveLocalY(100, 9s).OnComplete([] { ADD_FAILURE(); });
  const Tween fade = node->Fade(0, 9s);
  // Starts at 1 s and ends at 2 s. By then it must have ended x, which would loop forever, and y,
  // which has 9 s to run and must not report completion.
  node->MoveLocal({5, 5}, 1s).SetDelay(1s);
  Step(0.5f);
  EXPECT_TRUE(x.IsActive() && y.IsActive());
  Step(2);
  EXPECT_FALSE(x.IsActive() || y.IsActive());
  EXPECT_TRUE(fade.IsActive());
  EXPECT_THAT(node->LocalPosition(), IsAt(5, 5));
}

TEST_F(TweenTest, AShakeEndsWhereItBeganEvenWhenReplacedOrKilled) {
  node->SetLocalPosition({7, 9});
  for (const bool killed : {false, true}) {
    for (int i = 0; i < 2; ++i) {
      // The second shake starts while the first still has the node displaced, so it must return to
      // the first one's resting place, not to where it found the node.
      node->Shake(500ms, 20, 20);
      Frames(3);
      EXPECT_THAT(node->LocalPosition(), testing::Not(IsAt(7, 9)));
    }
    killed ? node->KillTweens() : Frames(27);
    EXPECT_THAT(node->LocalPosition(), IsAt(7, 9));
  }
}

TEST_F(TweenTest, WorldMovesIgnoreAMovingParent) {
  const auto child = node->AddChild("child");
  node->MoveLocalX(300, 1s);
  // From the origin this path is 3 + 1 = 4 long, so half the time covers 2, still on the first
  // leg.
  child->MoveAlong({{3, 0}, {3, 1}}, 1s);
  Step(0);
  Step(0.5f);
  EXPECT_THAT(child->WorldPosition(), IsAt(2, 0));
  child->Move({-1, 2}, 500ms);
  Step(0.5f);
  EXPECT_THAT(child->WorldPosition(), IsAt(-1, 2));
}

TEST_F(TweenTest, CallbacksMayThrowStartTweensAndDestroyTheNode) {
  double counted = 0;
  node->Scale(2, 0s).OnComplete([] { throw std::runtime_error("broken"); });
  expectedFaults = 1;
  node->Fade(0, 0s).OnComplete([&] {
    // Started from a callback, this zero-length tween does not finish until the next frame. The
    // end value needs a double, as a float would round it to 2147483648.
    node->TweenValue(0, 2147483647, 0s, [&](double value) {
      node->Destroy();
      counted = value;
    });
  });
  Frames(1);
  EXPECT_EQ(counted, 0);
  Frames(1);
  EXPECT_EQ(counted, 2147483647);
  EXPECT_EQ(Tweens::AliveCount(), 0);
}

}  // namespace
}  // namespace tavinore
