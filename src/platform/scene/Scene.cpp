/*
 * Holds the one node tree and runs the passes over it: hit testing, updating, layout and drawing.
 * Hit testing and drawing start from RootState and carry a DrawState downwards, which StateBelow
 * extends at each node with its transform, rectangle and alpha. Both walk the canvas before the
 * overlay and parents before children; Raycast then reverses its list to put the topmost first.
 * Resize sets the root's size and scale, on which conversions between canvas, world and window
 * depend.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <optional>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/render/Painter.h"

namespace tavinore::Scene {
namespace {

// The root has the canvas's size and scale, so that a view resting there keeps its scale when it is moved in.
struct State {
  // Must stay the first member, because the initialisers of canvas and overlay add their nodes to
  // it.
  Node root;
  Ref<Node> canvas = AddCanvas("UI");
  Ref<Node> overlay = AddCanvas("Overlay");
  Vec2 screenSize;
  std::vector<Node*> updating;  // Kept for its capacity.

  State() { Resize(kDesignSize); }
  // The handles die first, so that nothing reaches into the tree while it comes down.
  ~State() { root.Destroy(); }

  Ref<Node> AddCanvas(std::string name) {
    Ref<Node> node = root.AddChild(std::move(name));
    node->SetAnchors({0, 0}, {1, 1});
    return node;
  }

  // Fits the design size inside the window and widens the spare axis. A 1000 x 1000 window gives a
  // canvas of 1334 x 1334; 375 x 1000 gives 750 x 2000 and a scale of 10 / 2000 = 0.005. Both
  // sides must be above zero.
  void Resize(Vec2 pixels) {
    screenSize = pixels;
    const bool wide = pixels.x * kDesignSize.y > pixels.y * kDesignSize.x;
    root.SetSize(wide ? Vec2{pixels.x * kDesignSize.y / pixels.y, kDesignSize.y}
                      : Vec2{kDesignSize.x, pixels.y * kDesignSize.x / pixels.x});
    root.SetLocalScale(kWorldHeight / root.Size().y);
  }
};

DrawState RootState() {
  const Node& root = Global<State>().root;
  return {WorldToScreenTransform() * root.LocalTransform(), root.LocalRect()};
}

// Alpha multiplies down the tree, and a value above 1 counts as 1, so a node cannot be more opaque
// than its parent.
DrawState StateBelow(const DrawState& parent, const Node& node) {
  return {parent.toScreen * node.TransformIn(parent.rect), node.RectIn(parent.rect),
          parent.alpha * std::min(node.Alpha(), 1.0f)};
}

// A determinant of zero has no inverse, which CollectHits needs. std::isnormal also turns away
// infinities and NaN, but lets mirrored nodes with a negative determinant through.
bool IsCollapsed(const DrawState& state) {
  return !std::isnormal(state.toScreen.Determinant());
}

// Alpha plays no part here: a fully transparent node is still hit, although DrawTree skips it.
void CollectHits(Node& node, const DrawState& parent, Vec2 point, std::vector<Ref<Node>>& hits) {
  if (!node.IsActive() || (!node.IsTouchable() && node.ChildCount() == 0)) return;
  const DrawState state = StateBelow(parent, node);
  if (IsCollapsed(state)) return;
  // The point is brought into the node's own space, so rotated and scaled nodes are tested
  // exactly.
  if (node.IsTouchable() && node.TouchRect().Contains(state.toScreen.Inverse().Apply(point))) {
    hits.emplace_back(&node);
  }
  // Clipping applies to the children only and uses the upright box around the node on screen, as
  // in DrawTree.
  if (node.ClipsChildren() && !state.toScreen.Bounds(state.rect).Contains(point)) return;
  for (const auto& child : node.OwnedChildren()) CollectHits(*child, state, point, hits);
}

void DrawTree(Node& node, const DrawState& parent, const std::optional<Rect>& clip, Painter& painter) {
  if (!node.IsActive() || node.Alpha() <= 0) return;
  const DrawState state = StateBelow(parent, node);
  if (IsCollapsed(state)) return;
  Log::Guarded("drawing", [&] { node.Draw(painter, state); });

  std::optional<Rect> inner = clip;
  if (node.ClipsChildren()) {
    const Rect bounds = state.toScreen.Bounds(state.rect);
    inner = bounds.Intersection(clip.value_or(bounds));
    // Leaves before SetClip, so there is no clip to put back.
    if (inner->IsEmpty()) return;
    painter.SetClip(inner);
  }
  for (const auto& child : node.OwnedChildren()) DrawTree(*child, state, inner, painter);
  if (node.ClipsChildren()) painter.SetClip(clip);
}

void CollectActive(Node& node, std::vector<Node*>& nodes) {
  if (!node.IsActive()) return;
  nodes.push_back(&node);
  for (const auto& child : node.OwnedChildren()) CollectActive(*child, nodes);
}

void LayOut(Node& node) {
  if (!node.IsActive() || node.ChildCount() == 0) return;
  node.ApplyLayout();
  for (const auto& child : node.OwnedChildren()) LayOut(*child);
}

}  // namespace

Ref<Node> Root() {
  return &Global<State>().root;
}

Ref<Node> Canvas() {
  return Global<State>().canvas;
}

Ref<Node> Overlay() {
  return Global<State>().overlay;
}

void SetScreenSize(Vec2 pixels) {
  // A minimised window may report no size at all.
  if (pixels.x > 0 && pixels.y > 0) Global<State>().Resize(pixels);
}

Vec2 ScreenSize() {
  return Global<State>().screenSize;
}

Vec2 CanvasSize() {
  return Global<State>().root.Size();
}

// Flips y, since the world grows upwards and window pixels downwards. In a 1500 x 1000 window a
// unit is 100 pixels, so (1, 2) lands at (850, 300).
Transform WorldToScreenTransform() {
  const Vec2 screen = ScreenSize();
  const float pixelsPerUnit = screen.y / kWorldHeight;
  return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, screen / 2};
}

Vec2 WorldToScreen(Vec2 point) {
  return WorldToScreenTransform().Apply(point);
}

Vec2 ScreenToWorld(Vec2 point) {
  return WorldToScreenTransform().Inverse().Apply(point);
}

std::vector<Ref<Node>> Raycast(Vec2 screenPoint) {
  std::vector<Ref<Node>> hits;
  for (const Ref<Node>& canvas : {Canvas(), Overlay()}) CollectHits(*canvas, RootState(), screenPoint, hits);
  std::ranges::reverse(hits);
  return hits;
}

void Update(const Ref<Node>& root, float seconds) {
  if (!root) return;
  // Callbacks may rearrange the tree, so the nodes are listed first. A destroyed one stays in memory.
  std::vector<Node*> nodes = std::move(Global<State>().updating);
  nodes.clear();
  CollectActive(*root, nodes);
  for (Node* node : nodes) {
    // An earlier callback may have switched this node off since it was listed.
    if (node->IsActiveInHierarchy()) Log::Guarded("node update", [&] { node->Update(seconds); });
  }
  Global<State>().updating = std::move(nodes);
  // The callbacks may have destroyed the root. Nodes that they added are laid out now but get
  // their first update on the next call.
  if (root) LayOut(*root);
}

void Draw(Painter& painter) {
  for (const Ref<Node>& canvas : {Canvas(), Overlay()}) DrawTree(*canvas, RootState(), std::nullopt, painter);
}

int NodeCount() {
  int count = 0;
  Global<State>().root.Walk([&count](Node&) { ++count; });
  return count;
}

}  // namespace tavinore::Scene
