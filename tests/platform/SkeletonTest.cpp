/*
 * Plays the clips of one small skeleton in steps of chosen length and checks the pose, the
 * particles and the callbacks that result. The box starts its looping "idle" clip by itself, so
 * time already counts from the first step of a test. Large steps are used on purpose, to cross
 * several keys or clip ends at once.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/SceneFixture.h"
#include "platform/particles/Particles.h"
#include "platform/ui/Image.h"

namespace tavinore {
namespace {

constexpr std::string_view kBox = R"(<skeleton play="idle" loop="true">
  <image name="lid" pos="10 0" scale="2"/>
  <node name="star1"/><node name="star2"/>
  <particles name="sparks" burst="1" life="9" auto="false"/>
  <clip name="idle" length="1">
    <track node="star*" stagger="0.25" alpha="0: 0; 0.5: 1"/>
    <track node="sparks" emit="0; 0.9"/>
  </clip>
  <clip name="open" length="1"><track node="lid" move="0: 0 0; 1: 0 100 InQuad" scale="0: 1; 1: 3"/></clip>
  <clip name="red" base="open"><track node="lid" color="0: #FF0000"/></clip>
  <skin name="green"><track node="lid" color="0: #00FF00"/></skin>
</skeleton>)";

class SkeletonTest : public SceneFixture {
 protected:
  // Draws the emitter alone and counts its quads, one for each live particle. Sparks live 9
  // seconds, longer than a test runs, so the count is also the number of emissions.
  int SparkCount() const {
    struct Counter : Painter {
      void DrawQuad(const Sprite*, const std::array<Vertex, 4>&, Material, Blend) override { ++quads; }
      void SetClip(const std::optional<Rect>&) override {}
      int quads = 0;
    } counter;
    box->Find("sparks")->Draw(counter, {});
    return counter.quads;
  }

  // Initialised before SetUp runs, and in this order, since the lid is looked up in the box.
  Ref<Skeleton> box = Show(kBox).As<Skeleton>();
  Ref<Image> lid = box->Find<Image>("lid");
};

TEST_F(SkeletonTest, ClipsBuildOnTheRestPoseAndPutItBack) {
  Step(0.5f);
  // The second star starts 0.25 late: (0.5 - 0.25) / 0.5 = 0.5.
  EXPECT_EQ(box->Find("star2")->Alpha(), 0.5f);
  box->SetSkin("green");
  EXPECT_EQ(box->Play("red").Duration(), 1s);
  EXPECT_EQ(box->Find("star2")->Alpha(), 1);
  lid->SetLocalRotation(45);
  Step(0.5f);
  // Keys add to the rest position and multiply the rest scale: InQuad gives 0.5 x 0.5 x 100 = 25
  // here, and the end scale is 2 x 3 = 6.
  EXPECT_THAT(lid->LocalPosition(), IsAt(10, 25));
  EXPECT_EQ(lid->GetColor(), Color::Parse("#FF0000"));
  Step(5);
  EXPECT_THAT(lid->LocalScale(), IsAt(6, 6));

  box->Play("idle");
  EXPECT_THAT(lid->LocalPosition(), IsAt(10, 0));
  EXPECT_EQ(lid->GetColor(), Color::Parse("#00FF00"));
  // No clip has a rotation track, so the angle set by hand survives.
  EXPECT_EQ(lid->LocalRotation(), 45);
}

TEST_F(SkeletonTest, EmitKeysFireOnceAPassAlsoAfterAPoolsRestart) {
  box->Walk([](Node& node) { node.Restart(); });
  Frames(10);
  EXPECT_EQ(SparkCount(), 1);
  Step(0.8f);
  Frames(1);
  EXPECT_EQ(SparkCount(), 2);
  // From about 0.98 to 1.32 seconds: the loop wraps and the key at 0 fires again.
  Frames(20);
  EXPECT_EQ(SparkCount(), 3);
  Step(1);  // Across both keys.
  EXPECT_EQ(SparkCount(), 5);
}

TEST_F(SkeletonTest, CompletionMayPlayOnOrDestroy) {
  std::vector<std::string> completed;
  box->OnComplete([&](const Clip& clip) {
    completed.push_back(clip.Name());
    if (completed.size() == 3) box->Play("red");
    if (completed.size() == 4) box->Destroy();
  });
  box->PlayThenLoop("open", "idle");
  // The clips end at 1, 2 and 3 seconds. The third callback plays "red", and the rest of the step
  // is not spent on it.
  Step(9);
  EXPECT_EQ(box->CurrentClip(), "red");
  Frames(60);
  EXPECT_THAT(completed, testing::ElementsAre("open", "idle", "idle", "red"));
}

TEST_F(SkeletonTest, AMissingClipIsAFaultOfNoLength) {
  expectedFaults = 1;
  EXPECT_EQ(box->Loop("none").Duration(), 0s);
  Frames(2);
}

TEST_F(SkeletonTest, AnEmitterStopsOnceWhenTheLastParticleBelowItDies) {
  const auto emitter = Show(R"(<particles burst="3" life="0.1">
    <node><particles rate="60" duration="0.5" life="0.5"/></node></particles>)")
                           .As<Particles>();
  int stops = 0;
  emitter->OnStopped([&] { ++stops; });
  for (int play = 0; play < 2; ++play) {
    // The child's last particle is born near 0.5 and dies near 1 second, so frame 55 is too early
    // and frame 65 late enough.
    Frames(55);
    EXPECT_EQ(stops, play);
    Frames(10);
    EXPECT_EQ(stops, play + 1);
    emitter->Play();
  }
  emitter->SetLooping(true);
  Frames(200);
  EXPECT_TRUE(emitter->IsPlaying());
}

}  // namespace
}  // namespace tavinore
