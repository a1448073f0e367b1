/*
 * Builds small views from XML on the canvas and checks where their nodes land, what a raycast hits
 * and what gets drawn. Positions are read back in screen pixels, and drawing goes to a painter
 * that measures quads instead of showing them. The fixture's teardown also fails a test whose
 * count of logged faults differs from expectedFaults, which stays 0 here.
 */
#include "platform/SceneFixture.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Image.h"

namespace tavinore {
namespace {

using SceneTest = SceneFixture;

// Measures what would be drawn.
struct Recorder : Painter {
  // The shoelace sum gives twice the signed area, so the corners have to come in order around the
  // quad; the absolute value makes either winding count alike. A clip width of 0 stands for no
  // clip.
  void DrawQuad(const Sprite*, const std::array<Vertex, 4>& corners, Material, Blend) override {
    float twice = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i].position;
      const Vec2 b = corners[(i + 1) % corners.size()].position;
      twice += a.x * b.y - b.x * a.y;
      rightmostU = std::max(rightmostU, corners[i].uv.x);
      leftmostX = std::min(leftmostX, a.x);
    }
    area += std::abs(twice) / 2;
    clipWidths.push_back(clip ? clip->Size().x : 0);
  }
  void SetClip(const std::optional<Rect>& rect) override { clip = rect; }

  float area = 0;
  float rightmostU = 0;
  float leftmostX = 1e6;
  std::optional<Rect> clip;
  std::vector<float> clipWidths;
};

TEST_F(SceneTest, ReparentingKeepsThePlaceOnScreen) {
  const auto view = Show(R"(<view>
    <node name="a" pos="100 50" rot="30" scale="2"><node name="@child" pos="10 20" rot="5"/></node>
    <node name="b" pos="-70 0" size="80 40" pivot="0 1" rot="-90" scale="0.5"/>
    <node name="mirror" scale="-1 1"/>
    <node name="collapsed" scale="0"/></view>)");
  const auto child = view->Find("@child");
  // A point away from the child's origin is followed, so that a wrong rotation or scale shows as
  // well as a wrong position.
  const auto corner = [&] { return Scene::WorldToScreen(child->LocalToWorld({30, 40})); };
  const Vec2 before = corner();
  for (const char* parent : {"b", "mirror", "a"}) {
    child->SetParent(view->Find(parent));
    EXPECT_THAT(corner(), IsAt(before.x, before.y)) << parent;
  }
  child->SetLocalScale(3);
  // A scale of 0 cannot be inverted to keep the place, so the child keeps its own scale of 3.
  child->SetParent(view->Find("collapsed"));
  EXPECT_THAT(child->LocalScale(), IsAt(3, 3));
  EXPECT_THROW(view->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, AnchorsAndLayoutsFollowTheWindow) {
  const auto view = Show(R"(<view anchor="stretch">
    <node name="corner" anchor="top-right" pos="-50 -60"/>
    <node name="bar" anchor="stretch-bottom" size="-40 100" pivot="0.5 0" layout="row" spacing="10">
      <node size="100 20"/><node size="500 20" active="false"/><node name="last" size="40 20" pivot="0 0"/>
    </node></view>)");
  Scene::SetScreenSize({1000, 667});
  Frames(1);
  EXPECT_THAT(Scene::CanvasSize(), IsAt(2000, 1334));
  // A pixel is two canvas units here: 50 and 60 units in from the top right are 25 and 30 pixels,
  // and 1000 - 25 = 975.
  EXPECT_THAT(OnScreen(view->Find("corner")), IsAt(975, 30));
  EXPECT_THAT(view->Find("bar")->Size(), IsAt(1960, 100));
  // The inactive child takes no room: 100 + 10 + 40 = 150 units, centred, start at -75, so the
  // last begins at -75 + 110 = 35. Its height of 20 is centred in 100, from 40 up.
  EXPECT_THAT(view->Find("bar/last")->LocalPosition(), IsAt(35, 40));
}

TEST_F(SceneTest, DestroyingKillsHandlesAndTweensAtOnce) {
  const int emptyScene = Scene::NodeCount();
  const auto view = Show(R"(<view><node><node name="@x" tag="deep"/></node><node name="@x"/></view>)");
  // Two nodes have this name. The empty tag shows that the one nearer the root is found, though
  // the deeper one is written first.
  const auto child = view->Find("@x");
  EXPECT_EQ(child->Tag(), "");
  // A fade of no length would complete in the next step, so the frame at the end would run this
  // callback if the tween outlived its node.
  child->Fade(0, 0s).OnComplete([] { ADD_FAILURE(); });
  view->Destroy();
  EXPECT_THROW(child->SetActive(true), std::logic_error);
  EXPECT_EQ(Tweens::AliveCount(), 0);
  EXPECT_EQ(Scene::NodeCount(), emptyScene);
  Frames(1);
}

TEST_F(SceneTest, RaycastHeedsOrderClipsAndScaleButNotAlpha) {
  const auto view = Show(R"(<view>
    <node name="clear" size="400 400" touch="true" alpha="0"/>
    <node size="100 100" clip="true"><node name="@cut" size="400 400" touch="true"/></node>
    <node size="400 400" touch="true" scale="0"/>
    <image size="400 400"/></view>)");
  EXPECT_THAT(Scene::Raycast(OnScreen(view)), testing::ElementsAre(view->Find("@cut"), view->Find("clear")));
  // The clip reaches 50 units from the centre, so 60 is outside it although "@cut" itself reaches
  // 200.
  EXPECT_THAT(Scene::Raycast(OnScreen(view) + Vec2{60, 0}), testing::ElementsAre(view->Find("clear")));
}

TEST_F(SceneTest, DrawingNestsClipsAndSkipsWhatIsInvisible) {
  Show(R"(<view>
    <node size="100 100" clip="true">
      <node size="100 100" pos="70 0" clip="true"><image size="9 9"/></node>
      <image size="9 9"/>
    </node>
    <node alpha="0"><image size="9 9"/></node><image size="-9 9"/><image size="9 9"/></view>)");
  Recorder drawn;
  Scene::Draw(drawn);
  // The inner clip spans 20 to 120 and the outer -50 to 50, which leaves 30. The second image
  // shows the outer clip restored, the third no clip at all.
  EXPECT_THAT(drawn.clipWidths, testing::Pointwise(testing::FloatNear(0.01f), {30, 100, 0}));
}

TEST_F(SceneTest, ImagesCoverTheAreaTheirModeAndFillAskFor) {
  const Sprite sprite{.size = {100, 50}, .slice = {20, 20, 20, 20}};
  struct Case {
    const char* attributes;
    float area;
    float rightmostU;
    float left;
  };
  // With a fill of 0.05, 10 of 200 units are drawn, all within the unstretched 20-pixel border, so
  // u ends at 10 / 100 = 0.1. An eighth of the clock is a triangle of 50 x 50 / 2 = 1250.
  for (const Case& c : std::initializer_list<Case>{
           {R"(size="200 100")", 20000, 1, -100},
           {R"(size="10 100")", 1000, 1, -5},
           {R"(size="200 100" fill="0.05")", 1000, 0.1f, -100},
           {R"(size="200 100" fill="0.25" fill-from="right")", 5000, 1, 50},
           {R"(size="100 100" fill="0.125" fill-from="clock")", 1250, 1, 0},
           {R"(size="100 100" fill="0.5" fill-from="clock")", 5000, 1, 0},
           {R"(size="100 100" fill="0.875" fill-from="clock")", 8750, 1, -50},
           {R"(size="400 100" mode="fit")", 20000, 1, -100},
           {R"(size="100 100" mode="cover")", 10000, 0.75f, -50},
           {R"(size="250 120" mode="tile")", 30000, 1, -125},
       }) {
    SCOPED_TRACE(c.attributes);
    const auto image = Show(std::string("<image ") + c.attributes + "/>").As<Image>();
    image->SetSprite(&sprite);
    Recorder drawn;
    image->Draw(drawn, {.rect = image->LocalRect()});
    EXPECT_NEAR(drawn.area, c.area, 0.1);
    EXPECT_NEAR(drawn.rightmostU, c.rightmostU, 0.001);
    EXPECT_NEAR(drawn.leftmostX, c.left, 0.001);
  }
}

TEST_F(SceneTest, MalformedViewsAreRejected) {
  for (const char* xml :
       {"<view>", "<widget/>", R"(<view pos="1 two"/>)", R"(<view anchor="middle"/>)",
        R"(<skeleton><clip name="a"><track node="none" alpha="0: 1"/></clip></skeleton>)"}) {
    EXPECT_THROW(Prefab::Parse(xml), std::invalid_argument) << xml;
  }
}

TEST_F(SceneTest, EveryViewOfTheGameLoadsAndRuns) {
  Assets::OpenUnbundled();
  int views = 0;
  for (const std::string& path : Assets::List()) {
    if (!path.ends_with(".prefab")) continue;
    ++views;
    EXPECT_NO_THROW(Prefab::Instantiate(path)->SetParent(Scene::Canvas())) << path;
  }
  // Without this an empty list would pass.
  EXPECT_GT(views, 0);
  Frames(3);
}

}  // namespace
}  // namespace tavinore
