#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace tavinore {

class Painter;
struct DrawState;

struct PointerEvent {
  Vec2 worldPosition;
};

// What a node does with the finger. A press goes to the topmost touchable node under it, or else to that
// node's nearest ancestor with a handler, and the rest of the touch follows it there.
struct PointerHandlers {
  std::function<void(const PointerEvent&)> down;
  std::function<void(const PointerEvent&)> drag;  // Every move while pressed, in the frame of the event.
  std::function<void(const PointerEvent&)> up;    // Also when a list takes the touch over, or it is lost.
  std::function<void()> click;                    // After `up`, when released over the node.
};

// A rectangle in the scene's tree, and the base of everything that is drawn. A node belongs to its parent;
// everyone else holds a Ref. y points up, and angles are degrees anticlockwise. "Local" positions are canvas
// units from the parent's pivot, "world" positions are camera units (see Scene).
class Node : public Object {
 public:
  Node();
  ~Node() override;

  // The tree.
  const std::string& Name() const { return _own.name; }
  void SetName(std::string name) { _own.name = std::move(name); }
  const std::string& Tag() const { return _own.tag; }
  void SetTag(std::string tag) { _own.tag = std::move(tag); }
  // A label for tools and cameras; the game's one camera draws every layer.
  const std::string& RenderLayer() const { return _own.renderLayer; }
  void SetRenderLayer(std::string layer) { _own.renderLayer = std::move(layer); }
  Ref<Node> Parent() const { return _parent; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Ref<Node> Child(int index) const;  // Throws when there is none.
  // A snapshot: safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  // For walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }
  // The names from below the scene's root down to this node, joined by "/".
  std::string Path() const;

  Ref<Node> Adopt(std::unique_ptr<Node> child);
  template <class T = Node>
  Ref<T> AddChild(std::string name) {
    auto child = std::make_unique<T>();
    child->SetName(std::move(name));
    return Adopt(std::move(child)).template As<T>();
  }
  // Becomes the parent's last child and stays as it is on screen: position, rotation and scale.
  void SetParent(const Ref<Node>& parent);
  // Becomes the parent's last child and keeps its local values.
  void SetParentKeepingLocal(const Ref<Node>& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // Clamped.
  // A deep copy without handlers, callbacks or tweens.
  std::unique_ptr<Node> Clone() const;
  // Leaves the tree and kills every handle to it and below it at once. The memory goes at the end of the
  // frame, so a node may be destroyed from its own callbacks.
  void Destroy();
  // For code that goes on through `this` after a callback.
  bool IsDestroyed() const { return _destroyed; }

  // Follows a path of names such as "root/@btn_close". A name that starts with "@" may lie at any depth; the
  // shallowest wins. Find throws when there is no such node of that kind, TryFind gives an empty handle.
  template <class T = Node>
  Ref<T> TryFind(std::string_view path) const {
    return dynamic_cast<T*>(Lookup(path));
  }
  template <class T = Node>
  Ref<T> Find(std::string_view path) const {
    Ref<T> found = TryFind<T>(path);
    if (!found) ThrowMissing(path);
    return found;
  }
  // This node and those below it that are of a kind, in drawing order, active or not.
  template <class T>
  std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    Walk([&found](Node& node) {
      if (auto* match = dynamic_cast<T*>(&node)) found.emplace_back(match);
    });
    return found;
  }
  template <class T>
  Ref<T> FindFirst() {
    const auto found = FindAll<T>();
    return found.empty() ? Ref<T>() : found.front();
  }
  void Walk(const std::function<void(Node&)>& visit);

  bool IsActive() const { return _own.active; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active) { _own.active = active; }

  // The rectangle.
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _own.pivot; }
  void SetPivot(Vec2 pivot) { _own.pivot = pivot; }
  Vec2 AnchoredPosition() const { return _own.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position) { _own.anchoredPosition = position; }
  Vec2 Size() const;
  void SetSize(Vec2 size);
  // What is added to the span between the anchors; the size itself on an axis that does not stretch.
  Vec2 SizeDelta() const { return _own.sizeDelta; }
  void SetSizeDelta(Vec2 delta) { _own.sizeDelta = delta; }
  Rect LocalRect() const;  // Around its own pivot.
  // LocalRect and LocalTransform for walks down the tree, which know the parent's rectangle already.
  Rect RectIn(const Rect& parent) const;
  Transform TransformIn(const Rect& parent) const;

  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  // Puts the middle of the rectangle, and not the pivot, at that local position.
  void CenterAt(Vec2 position);
  float LocalRotation() const { return _own.rotation; }  // As set: it is not wrapped into a turn.
  void SetLocalRotation(float degrees) { _own.rotation = degrees; }
  Vec2 LocalScale() const { return _own.scale; }
  void SetLocalScale(Vec2 scale) { _own.scale = scale; }
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  float WorldRotation() const;
  Transform LocalTransform() const;
  Transform WorldTransform() const;
  // Between the world and this node's own space, in which its children lie.
  Vec2 LocalToWorld(Vec2 point) const;
  Vec2 WorldToLocal(Vec2 point) const;

  // Multiplies into everything below.
  float Alpha() const { return _own.alpha; }
  void SetAlpha(float alpha) { _own.alpha = alpha; }
  bool ClipsChildren() const { return _own.clips; }
  void SetClipsChildren(bool clips) { _own.clips = clips; }

  // Centres the active children in rows of `columns` (0: one row), once a frame.
  struct Layout {
    int columns = 0;
    Vec2 spacing;
  };
  void SetLayout(const Layout& layout) { _own.layout = layout; }
  void ApplyLayout();  // At once, for code that needs the places before the frame ends.

  // Touch.
  bool IsTouchable() const { return _own.touchable; }
  void SetTouchable(bool touchable) { _own.touchable = touchable; }
  void SetTouchPadding(Vec2 padding) { _own.touchPadding = padding; }
  Rect TouchRect() const;
  // Replaces the handlers, and makes the node touchable. Safe from inside a handler.
  void SetPointerHandlers(PointerHandlers handlers);
  void ClearPointerHandlers() { _handlers.reset(); }
  std::shared_ptr<const PointerHandlers> Handlers() const { return _handlers; }
  // Off: the node still swallows touches, its children's too, but its handlers are not called. A press that
  // has begun still gets its `up`.
  bool IsInteractable() const { return _own.interactable; }
  void SetInteractable(bool interactable) { _own.interactable = interactable; }

  // Tweens.
  Tween Move(Vec2 worldPosition, Seconds duration);
  Tween MoveLocal(Vec2 position, Seconds duration);
  Tween MoveLocalX(float x, Seconds duration);
  Tween MoveLocalY(float y, Seconds duration);
  // From where it is through the world points, in straight lines at an even speed.
  Tween MoveAlong(std::vector<Vec2> worldPoints, Seconds duration);
  Tween Scale(float scale, Seconds duration);
  Tween Rotate(float degrees, Seconds duration);  // To this local angle, through as many turns as that takes.
  Tween RotateBy(float degrees, Seconds duration);
  Tween Fade(float alpha, Seconds duration);
  Tween Resize(Vec2 size, Seconds duration);
  // Jumps about `vibrato` times a second, fading out. It ends where it began, also when killed or replaced.
  Tween Shake(Seconds duration, float strength, int vibrato);
  // Runs a number for the callback to show. It counts as one more property of this node.
  Tween TweenValue(double from, double to, Seconds duration, std::function<void(double)> apply);
  void KillTweens();  // Of this node alone.

  // For the kinds of node.
  virtual void Draw(Painter& /*painter*/, const DrawState& /*state*/) {}
  // Once a frame while active in the hierarchy.
  virtual void Update(float /*seconds*/) {}
  // Begins again whatever starts by itself; called when a view is taken from a pool.
  virtual void Restart() {}

 protected:
  Node(const Node& other);  // Without the children.
  virtual std::unique_ptr<Node> CloneSelf() const;
  // Called on a copy once it has its children.
  virtual void FinishClone(const Node& /*original*/) {}

 private:
  // What a copy takes over.
  struct Properties {
    bool active = true;
    bool clips = false;
    bool touchable = false;
    bool interactable = true;
    float alpha = 1;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 touchPadding;
    std::optional<Layout> layout;
    std::string name;
    std::string tag;
    std::string renderLayer;
  };

  std::unique_ptr<Node> Detach();
  Rect ParentRect() const;
  Transform ParentToWorld() const;
  Vec2 AnchorIn(const Rect& parent) const;
  Node* Lookup(std::string_view path) const;
  [[noreturn]] void ThrowMissing(std::string_view path) const;

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  bool _destroyed = false;
  Properties _own;
  std::shared_ptr<const PointerHandlers> _handlers;
};

}  // namespace tavinore
