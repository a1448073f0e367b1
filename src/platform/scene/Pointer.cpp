/*
 * Turns raw finger positions into presses, drags, clicks and list scrolling. One optional touch in
 * the global state carries everything between calls: Down fills it, Move updates it and may turn a
 * press into a scroll, and Up and Lose both finish it through End. Handlers run in the middle of
 * these steps and may call back in, so the state is changed before they are called and checked
 * again afterwards.
 */
#include "platform/scene/Pointer.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"

namespace tavinore::Pointer {
namespace {

// How far, in canvas units, a finger may wander before its tap becomes a scroll.
constexpr float kDragThreshold = 14;

struct Touch {
  Vec2 start;
  Vec2 last;
  Ref<Node> pressed;
  Ref<ScrollList> list;  // The one that the finger holds.
  bool scrolling = false;
};

struct State {
  std::optional<Touch> touch;
};

Ref<Node> TopmostAt(Vec2 point) {
  const auto hits = Scene::Raycast(point);
  return hits.empty() ? nullptr : hits.front();
}

// A list keeps its touches from whatever it lies in.
Ref<Node> ReceiverFor(Ref<Node> node) {
  while (node && !node->Handlers() && node->IsInteractable() && !node.As<ScrollList>()) node = node->Parent();
  // A node that is not interactable also stops the climb and is returned. Down then refuses it
  // through IsUsable, so a press on a disabled button does not fall through to its parent.
  return node;
}

// Lists that cannot be dragged or used are passed over, so an outer list can take the finger
// instead.
Ref<ScrollList> ListAround(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    if (auto list = node.As<ScrollList>(); list && list->IsDragEnabled() && list->IsInteractable())
      return list;
  }
  return nullptr;
}

// Of lists inside one another, the nearest that runs the way the finger went.
Ref<ScrollList> ListForDrag(const Ref<ScrollList>& nearest, Vec2 travel) {
  using Direction = ScrollList::Direction;
  const Direction way = std::abs(travel.x) > std::abs(travel.y) ? Direction::Horizontal : Direction::Vertical;
  for (Ref<ScrollList> list = nearest; list; list = ListAround(list->Parent())) {
    if (list->GetDirection() == way) return list;
  }
  // No list runs that way, so the nearest takes the drag after all.
  return nearest;
}

bool IsUsable(const Ref<Node>& node) {
  return node && node->IsInteractable() && node->IsActiveInHierarchy();
}

template <class Handler, class... Arguments>
void Send(const Ref<Node>& node, Handler PointerHandlers::* handler, const Arguments&... arguments) {
  const auto handlers = node ? node->Handlers() : nullptr;
  if (handlers && *handlers.*handler)
    Log::Guarded("touch handler", [&] { (*handlers.*handler)(arguments...); });
}

PointerEvent EventAt(Vec2 point) {
  return {Scene::ScreenToWorld(point)};
}

// A pressed node with a drag handler of its own keeps the finger. Travel is converted from pixels
// to canvas units: in a 375 x 667 window the canvas is 1334 high, so 7 pixels make 14 units and
// are still a tap, while 8 make 16 and scroll.
bool BeginsScroll(const Touch& touch) {
  if (touch.scrolling || !touch.list || !touch.list->IsDragEnabled()) return false;
  if (const auto handlers = touch.pressed ? touch.pressed->Handlers() : nullptr; handlers && handlers->drag) {
    return false;
  }
  return (touch.last - touch.start).Length() * Scene::CanvasSize().y / Scene::ScreenSize().y > kDragThreshold;
}

// Takes the touch out of the state first, so that a handler which calls Down or Lose finds nothing
// left to end a second time.
void End(bool released) {
  const std::optional<Touch> touch = std::exchange(Global<State>().touch, std::nullopt);
  if (!touch) return;
  if (touch->list) touch->list->Release(released && touch->scrolling);
  if (!touch->pressed) return;
  // A button may be smaller while it is pressed, so the finger counts as over it before or after `up`.
  const auto isOver = [&] { return released && ReceiverFor(TopmostAt(touch->last)) == touch->pressed; };
  const bool wasOver = isOver();
  Send(touch->pressed, &PointerHandlers::up, EventAt(touch->last));
  // The `up` handler may have disabled or hidden the node, so it is checked again before the
  // click.
  if (IsUsable(touch->pressed) && (wasOver || isOver())) Send(touch->pressed, &PointerHandlers::click);
}

}  // namespace

void Down(Vec2 point) {
  Lose();
  const Ref<Node> topmost = TopmostAt(point);
  const Ref<Node> receiver = ReceiverFor(topmost);
  if (receiver != InputField::Focused()) InputField::Unfocus();

  // The list is sought from the topmost node, not from the receiver, so a finger on a disabled
  // button can still scroll the list around it.
  const Touch touch{point, point, IsUsable(receiver) ? receiver : nullptr, ListAround(topmost)};
  Global<State>().touch = touch;
  if (touch.list) touch.list->Hold();
  Send(touch.pressed, &PointerHandlers::down, EventAt(point));
}

void Move(Vec2 point) {
  // Any handler may end the touch.
  std::optional<Touch>& touch = Global<State>().touch;
  if (!touch) return;
  Vec2 from = std::exchange(touch->last, point);
  if (BeginsScroll(*touch)) {
    // The hold is let go before the choice, because the drag may go to an outer list instead.
    touch->list->Release(false);
    touch->list = ListForDrag(touch->list, point - touch->start);
    touch->list->Hold();
    touch->scrolling = true;
    from = touch->start;  // What was pressed stays under the finger.
    // Clearing pressed here means that End sends neither a second `up` nor a click after a scroll.
    Send(std::exchange(touch->pressed, nullptr), &PointerHandlers::up, EventAt(point));
    if (!touch) return;
  }
  if (touch->scrolling) {
    if (touch->list) touch->list->Drag(Scene::ScreenToWorld(from), Scene::ScreenToWorld(point));
  } else if (IsUsable(touch->pressed)) {
    Send(touch->pressed, &PointerHandlers::drag, EventAt(point));
  }
}

void Up(Vec2 point) {
  // A last stretch of travel still counts, so a finger that lifts far from its last known point
  // scrolls instead of clicking.
  if (const auto& touch = Global<State>().touch; touch && touch->last != point) Move(point);
  End(true);
}

void Lose() {
  End(false);
}

void Wheel(Vec2 point, float steps) {
  if (const auto list = ListAround(TopmostAt(point))) list->Wheel(steps);
}

}  // namespace tavinore::Pointer
