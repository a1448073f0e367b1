#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace tavinore {

// A node that a player could see: it is active, neither faded out nor shrunk to nothing, and not wholly cut
// off by a list, another clip or the window's edge.
struct VisibleNode {
  Ref<Node> node;
  std::string path;
  Rect rect;    // Window pixels from the top left.
  Vec2 center;  // Of the part that is not cut off.
  std::optional<std::string> text;
  std::optional<std::string> sprite;
  std::optional<Rect> touchRect;  // Where it takes a touch, if it does.
};

// The root and those below it, in drawing order.
std::vector<VisibleNode> VisibleNodes(const Ref<Node>& root);

}  // namespace tavinore
