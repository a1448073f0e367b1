#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace tavinore::inline Framework {

// Each binding replaces the node's earlier one. An empty `playSound` stands for the default click.
namespace GuiExtension {
// Darkens an image while it is pressed; a click plays the sound, then runs the action.
void AddClickEvent(const Ref<Node>& button, std::function<void()> action, std::string_view playSound = {});
void AddClickEventWithoutEffect(const Ref<Node>& button, std::function<void()> action);
void RemoveClickEvent(const Ref<Node>& button);
// For a control with a pressed look of its own; a click runs `click`, then plays the sound.
void AddButtonDragEvent(const Ref<Node>& obj, std::function<void()> click, std::function<void()> initDrag,
                        std::function<void()> endDrag, std::string_view playSound = {});
}  // namespace GuiExtension

namespace TransformExtension {
// Under the parent (when given), active, at its origin, unturned and unscaled.
void Reset(const Ref<Node>& trans, const Ref<Node>& parent);
void RemoveAllChildren(const Ref<Node>& trans);
void SetLayerRecursively(const Ref<Node>& obj, std::string_view name);
}  // namespace TransformExtension

namespace ColorExtension {
void SetAlpha(const Ref<Graphic>& image, float alpha);
}

// Curves of cubic pieces over world points: the first point, then three more for each piece.
namespace EXDOBezier {
std::vector<Vec2> CreateBezierPoint(std::span<const Vec2> path, int segments);
Tween DOBezier(const Ref<Node>& transform, std::span<const Vec2> path, Seconds timer);
}  // namespace EXDOBezier

namespace UIUtils {
// How many canvas units make a world unit.
float GetUIPosDiffWorldPos();
}  // namespace UIUtils

}  // namespace tavinore::inline Framework
