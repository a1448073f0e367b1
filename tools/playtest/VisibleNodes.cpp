#include "playtest/VisibleNodes.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tavinore {
namespace {

void Collect(Node& node, std::optional<Rect> clip, std::vector<VisibleNode>& found) {
  if (!node.IsActive() || node.Alpha() <= 0) return;
  const Rect rect = (Scene::WorldToScreenTransform() * node.WorldTransform()).Bounds(node.LocalRect());
  const Rect shown = rect.Intersection(clip.value_or(rect));
  // Not IsEmpty: a group or a text may have no size of its own.
  if (shown.Size().x >= 0 && shown.Size().y >= 0) {
    VisibleNode& visible = found.emplace_back(VisibleNode{&node, node.Path(), rect, shown.Center()});
    if (const auto text = visible.node.As<Text>()) visible.text = text->GetText();
    if (const auto image = visible.node.As<Image>(); image && image->GetSprite()) {
      visible.sprite = image->GetSprite()->path;
    }
  }
  if (node.ClipsChildren()) clip = shown;
  for (const auto& child : node.OwnedChildren()) Collect(*child, clip, found);
}

}  // namespace

std::vector<VisibleNode> VisibleNodes(const Ref<Node>& root) {
  std::vector<VisibleNode> found;
  if (root->IsActiveInHierarchy()) Collect(*root, std::nullopt, found);
  return found;
}

}  // namespace tavinore
