#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

// The one scene and its camera. The canvas is at least 750 x 1334 units and grows along whichever axis the
// window has spare. The world has its origin in the middle of the window and is 10 units high. "Screen"
// points are window pixels from the top left.
namespace tavinore::Scene {

inline constexpr Vec2 kDesignSize{750, 1334};
inline constexpr float kWorldHeight = 10;

// Nodes that hang here directly are never drawn; pools and fresh copies rest here.
Ref<Node> Root();
// "UI": the game's canvas.
Ref<Node> Canvas();
// A second canvas over the first, for what belongs to the device and not to the game: ads, notices.
Ref<Node> Overlay();

void SetScreenSize(Vec2 pixels);
Vec2 ScreenSize();
Vec2 CanvasSize();
Transform WorldToScreenTransform();
Vec2 WorldToScreen(Vec2 point);
Vec2 ScreenToWorld(Vec2 point);

// Every active, touchable node under the point, the topmost first.
std::vector<Ref<Node>> Raycast(Vec2 screenPoint);

// The main loop's side.
// Calls Update on the active nodes from `root` down, then lays them out.
void Update(const Ref<Node>& root, float seconds);
// Calls Draw on every visible node of both canvases, back to front.
void Draw(Painter& painter);
void FreeDestroyed();
int NodeCount();

}  // namespace tavinore::Scene
