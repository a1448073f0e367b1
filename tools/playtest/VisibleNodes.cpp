/*
 * Lists the nodes under a root that a player could see, with their window rectangles, texts and
 * sprites. Collect walks the tree depth first, parent before children, and carries along the clip,
 * which starts as the whole window.
 */
#include "playtest/VisibleNodes.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

void Collect(Node& node, Rect clip, std::vector<VisibleNode>& found) {
  // Returning here skips the children too.
  if (!node.IsActive() || node.Alpha() <= 0) return;
  const Transform toScreen = Scene::WorldToScreenTransform() * node.WorldTransform();
  if (toScreen.Determinant() == 0) return;
  const Rect rect = toScreen.Bounds(node.LocalRect());
  // A negative size means that node and clip do not overlap. The node is then left out, but its
  // children are still visited.
  const Rect shown = rect.Intersection(clip);
  // Not IsEmpty: a group or a text may have no size of its own.
  if (shown.Size().x >= 0 && shown.Size().y >= 0) {
    VisibleNode& visible = found.emplace_back(VisibleNode{&node, node.Path(), rect, shown.Center()});
    if (node.IsTouchable()) visible.touchRect = toScreen.Bounds(node.TouchRect());
    if (const auto text = visible.node.As<Text>()) visible.text = text->GetText();
    if (const auto image = visible.node.As<Image>(); image && image->GetSprite()) {
      visible.sprite = image->GetSprite()->path;
    }
  }
  // The clip is this call's own copy, so narrowing it affects the children and not the siblings.
  if (node.ClipsChildren()) clip = shown;
  for (const auto& child : node.OwnedChildren()) Collect(*child, clip, found);
}

}  // namespace

std::vector<VisibleNode> VisibleNodes(const Ref<Node>& root) {
  std::vector<VisibleNode> found;
  if (root->IsActiveInHierarchy()) Collect(*root, {{}, Scene::ScreenSize()}, found);
  return found;
}

}  // namespace tavinore
