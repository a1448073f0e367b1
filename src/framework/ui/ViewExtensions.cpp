/*
 * Binds presses to nodes and offers small helpers for transforms, colours and curves. Both click
 * bindings go through BindClick, which shades a graphic between press and release;
 * AddButtonDragEvent sets its handlers directly and leaves the look to the caller. The curve
 * helpers sample cubic pieces into points, along which DOBezier moves a node. GetUIPosDiffWorldPos
 * reads a layer root, so it needs UIManager::InitSelf to have run.
 */
#include "framework/ui/ViewExtensions.h"

#include <algorithm>
#include <memory>

#include "framework/FrameworkConfig.h"
#include "framework/LogManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"

namespace tavinore::inline Framework {
namespace {

constexpr float kPressedShade = 0.8F;
constexpr int kBezierSegments = 50;
constexpr std::string_view kNoClickButton = "Add Button Click Event Fail Due To Button is Null Object";

bool CheckButton(const Ref<Node>& button, std::string_view error) {
  if (!button) LogManager::Instance().Error(error);
  return static_cast<bool>(button);
}

// Returns an owned string because the click handlers outlive the view passed in.
std::string SoundOrDefault(std::string_view sound) {
  return sound.empty() ? FrameworkConfig::ClickEffect : std::string(sound);
}

void BindClick(const Ref<Node>& button, std::function<void()> click) {
  if (!CheckButton(button, kNoClickButton)) return;
  PointerHandlers handlers{.click = std::move(click)};
  if (const Ref<Graphic> graphic = button.As<Graphic>()) {
    // Shared by the two handlers: the press stores the colour here and the release reads it back.
    // Reading it at each press respects a colour set after the binding.
    const auto atRest = std::make_shared<Color>();
    handlers.down = [graphic, atRest](const PointerEvent&) {
      *atRest = graphic->GetColor();
      graphic->SetColor(
          {atRest->r * kPressedShade, atRest->g * kPressedShade, atRest->b * kPressedShade, atRest->a});
    };
    handlers.up = [graphic, atRest](const PointerEvent&) {
      // Takes the present alpha, so a fade that ran during the press is not undone.
      graphic->SetColor(atRest->WithAlpha(graphic->GetColor().a));
    };
  }
  button->SetPointerHandlers(std::move(handlers));
}

std::function<void(const PointerEvent&)> IgnoringEvent(std::function<void()> action) {
  // A missing action stays a null handler. Wrapped, it would be called on release and throw
  // std::bad_function_call.
  if (!action) return nullptr;
  return [action = std::move(action)](const PointerEvent&) { action(); };
}

// The four weights add up to 1: t = 0 gives p[0] and t = 1 gives p[3]. Needs four points.
Vec2 CubicPoint(std::span<const Vec2> p, float t) {
  const float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

}  // namespace

void GuiExtension::AddClickEvent(const Ref<Node>& button, std::function<void()> action,
                                 std::string_view playSound) {
  BindClick(button, [action = std::move(action), sound = SoundOrDefault(playSound)] {
    AudioManager::Instance().PlayEffect(sound);
    if (action) action();
  });
}

void GuiExtension::AddClickEventWithoutEffect(const Ref<Node>& button, std::function<void()> action) {
  BindClick(button, std::move(action));
}

void GuiExtension::RemoveClickEvent(const Ref<Node>& button) {
  if (CheckButton(button, kNoClickButton)) button->ClearPointerHandlers();
}

void GuiExtension::AddButtonDragEvent(const Ref<Node>& obj, std::function<void()> click,
                                      std::function<void()> initDrag, std::function<void()> endDrag,
                                      std::string_view playSound) {
  if (!CheckButton(obj, "AddButtonDragEvent Fail Due To Button is Null Object")) return;
  obj->SetPointerHandlers({
      .down = IgnoringEvent(std::move(initDrag)),
      .up = IgnoringEvent(std::move(endDrag)),
      .click =
          [click = std::move(click), sound = SoundOrDefault(playSound)] {
            if (click) click();
            AudioManager::Instance().PlayEffect(sound);
          },
  });
}

void TransformExtension::Reset(const Ref<Node>& trans, const Ref<Node>& parent) {
  if (parent) trans->SetParentKeepingLocal(parent);
  trans->SetActive(true);
  trans->SetLocalPosition({});
  trans->SetLocalRotation(0);
  trans->SetLocalScale(1);
}

// Takes the last child each time and counts again, so it ends only if Destroy detaches the child
// at once.
void TransformExtension::RemoveAllChildren(const Ref<Node>& trans) {
  while (trans->ChildCount() > 0) trans->Child(trans->ChildCount() - 1)->Destroy();
}

void TransformExtension::SetLayerRecursively(const Ref<Node>& obj, std::string_view name) {
  if (obj) obj->Walk([name](Node& node) { node.SetRenderLayer(std::string(name)); });
}

void ColorExtension::SetAlpha(const Ref<Graphic>& image, float alpha) {
  if (image) image->SetColor(image->GetColor().WithAlpha(alpha));
}

std::vector<Vec2> EXDOBezier::CreateBezierPoint(std::span<const Vec2> path, int segments) {
  std::vector<Vec2> points;
  if (path.empty()) return points;
  // Seven points are 7 / 3 = 2 pieces, so 50 segments give 25 samples each. The floor of 1 avoids
  // a division by zero for paths of one or two points.
  const int perPiece = segments / std::max(static_cast<int>(path.size()) / 3, 1);
  for (std::size_t i = 0; i + 3 < path.size(); i += 3) {
    // The sample at t = 0 repeats this point, so seven points with 50 segments yield 1 + 25 + 25 +
    // 1 = 52.
    if (i == 0) points.push_back(path.front());
    for (int j = 0; j < perPiece; ++j) {
      points.push_back(CubicPoint(path.subspan(i, 4), static_cast<float>(j) / static_cast<float>(perPiece)));
    }
  }
  // t stops short of 1, so the end is added here. A path of one to three points has no full piece
  // and yields this point alone.
  points.push_back(path.back());
  return points;
}

Tween EXDOBezier::DOBezier(const Ref<Node>& transform, std::span<const Vec2> path, Seconds timer) {
  return transform->MoveAlong(CreateBezierPoint(path, kBezierSegments), timer);
}

float UIUtils::GetUIPosDiffWorldPos() {
  // The axis length is the world size of one canvas unit: 0.02 gives 50. Only x is read, so the
  // scale must be uniform.
  return 1 / UIManager::Instance().GetTransByLayerUI(UILayer::Normal)->WorldTransform().xAxis.Length();
}

}  // namespace tavinore::inline Framework
