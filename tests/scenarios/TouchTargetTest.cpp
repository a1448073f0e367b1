#include <fmt/core.h>

#include <algorithm>

#include "playtest/ScreenCatalog.h"
#include "support/GameTest.h"

namespace tavinore {
namespace {

constexpr float kSmallestTarget = 64;
constexpr float kBannerHeight = 100;
constexpr float kRounding = 0.5F;

// Long enough for a result screen's buttons to appear. The revive would have timed out by then.
int SettleFrames(std::string_view screen) {
  return (screen == "UIGameDie" ? 6 : 12) * Driver::kFramesPerSecond;
}

class TouchTargetTest : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  TouchTargetTest() { options.size = GetParam(); }

  // Upright, so that a spinning icon is not taken for the box around its corners.
  static Rect OnCanvas(const Node& node, Rect local) {
    const Transform toCanvas = Scene::Canvas()->WorldTransform().Inverse() * node.WorldTransform();
    const Vec2 half = local.Size() * Vec2{toCanvas.xAxis.Length(), toCanvas.yAxis.Length()} / 2;
    const Vec2 center = toCanvas.Apply(local.Center());
    return {center - half, center + half};
  }

  static void Check(const Node& target, bool underBanner) {
    SCOPED_TRACE(target.Path());
    const Rect window = Scene::Canvas()->LocalRect();
    Rect rect = OnCanvas(target, target.TouchRect());
    const bool isMask = rect.Size().x >= window.Size().x - kRounding;
    if (isMask) return;
    EXPECT_GE(std::min(rect.Size().x, rect.Size().y), kSmallestTarget - kRounding);

    // A list's rows run on beyond it, where they take no touches.
    for (Ref<Node> above = target.Parent(); above; above = above->Parent()) {
      if (above->ClipsChildren()) rect = rect.Intersection(OnCanvas(*above, above->LocalRect()));
    }
    EXPECT_GE(rect.min.x, window.min.x - kRounding);
    EXPECT_LE(rect.max.x, window.max.x + kRounding);
    EXPECT_LE(rect.max.y, window.max.y + kRounding);
    EXPECT_GE(rect.min.y, window.min.y + (underBanner ? kBannerHeight : 0) - kRounding);
  }
};

TEST_P(TouchTargetTest, AreBigEnoughInsideTheWindowAndClearOfTheBanner) {
  int targets = 0;
  for (const auto& [screen, entry] : MakeScreenCatalog()) {
    SCOPED_TRACE(screen);
    game->Restart();
    game->Show(screen);
    game->Frames(SettleFrames(screen));
    for (const VisibleNode& visible : game->Nodes(screen)) {
      if (!visible.node->IsTouchable() || !visible.node->Handlers()) continue;
      Check(*visible.node, /*underBanner=*/screen.starts_with("UI"));  // System screens cover the banner.
      ++targets;
    }
  }
  EXPECT_GT(targets, 100);
}

INSTANTIATE_TEST_SUITE_P(Windows, TouchTargetTest,
                         testing::Values(Vec2{750, 1334}, Vec2{720, 1600}, Vec2{768, 1024}, Vec2{1600, 900}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace tavinore
