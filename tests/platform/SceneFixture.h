#pragma once

#include <gmock/gmock.h>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"

namespace tavinore {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is " << arg.x << " " << arg.y;
  return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

// A scene without a window, in which a pixel is a canvas unit.
class SceneFixture : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink([](Log::Channel, std::string_view) {});
  }
  void TearDown() override {
    EXPECT_EQ(Log::FaultCount(), expectedFaults);
    DestroyGlobals();
  }

  // A copy of the view, as the game gets one.
  static Ref<Node> Show(std::string_view xml) { return Scene::Canvas()->Adopt(Prefab::Parse(xml)->Clone()); }
  static Vec2 OnScreen(const Ref<Node>& node) { return Scene::WorldToScreen(node->WorldPosition()); }

  static void Step(float seconds) {
    Tweens::Advance(seconds);
    Scene::Update(Scene::Canvas(), seconds);
    Scene::FreeDestroyed();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Step(1.0f / 60);
  }

  int expectedFaults = 0;
};

}  // namespace tavinore
