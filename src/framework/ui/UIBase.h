#pragma once

#include <string>
#include <string_view>

#include "framework/events/EventManager.h"
#include "platform/scene/Node.h"
#include "platform/task/Task.h"

namespace tavinore::inline Framework {

enum class UILayer { Main, Game, Normal, Dialog, Tip, Top };

// The base of every screen. The object is made on its first show and kept for the run; its view rests in the
// pool while it is hidden. The first show runs InitFindChildren and OnInit. Every show then runs the screen's
// own SetParams, if it has one, with the arguments of ShowUI, then OnShow and RefreshText.
class UIBase {
 public:
  UIBase(const UIBase&) = delete;
  UIBase& operator=(const UIBase&) = delete;
  virtual ~UIBase() = default;

  const std::string& Name() const { return name; }
  UILayer Layer() const { return _layer; }
  const std::string& ResName() const { return _resName; }
  const Ref<Node>& Root() const { return transform; }
  bool IsShown() const;

  // Hides the screen and frees its view. A later show sets the screen up again, on a new one.
  void Destroy();

  // What the back key does here.
  virtual void Back() { OnHideSelf(); }

  bool CanBack = true;
  bool NeedAnimationIn = true;  // A dialog's child "root" pops in.

 protected:
  UIBase(UILayer layer, std::string_view resName) : _layer(layer), _resName(resName) {}

  virtual void OnBeforeLoad() {}
  virtual void InitFindChildren() {}
  virtual void OnInit() {}
  virtual void OnShow() {}
  // Also runs when the language changes.
  virtual void RefreshText() {}
  virtual void OnAfterLoad() {}
  // After the pop-in, or at once when there is none.
  virtual void OnAnimationShow() {}
  // Every frame between EnableUpdate and the hide.
  virtual void OnUpdate(float /*seconds*/) {}
  virtual void OnHide() {}
  // The view is gone: stop whatever else still refers to it.
  virtual void OnDestory() {}

  template <class T>
  void Bind(Ref<T>& field, std::string_view path) const {
    field = transform->Find<T>(path);
  }
  // Handles the event until the screen hides.
  template <class Payload, class Handler>
  void ListenWhileShown(EventKey<Payload> key, Handler handler) {
    EventManager::Instance().RegisterHandler(key, &_whileShown, std::move(handler));
  }
  // Handles the event for the rest of the run.
  template <class Payload, class Handler>
  void Listen(EventKey<Payload> key, Handler handler) {
    EventManager::Instance().RegisterHandler(key, this, std::move(handler));
  }
  // The task ends at its wait when the screen hides.
  void RunWhileShown(Task<> task);

  void OnHideSelf();
  void EnableUpdate();
  void UnEnableUpdate();

 private:
  friend class UIManager;

  void Place(const Ref<Node>& view, const Ref<Node>& layerRoot);
  void Show();
  void Hide();
  Task<> AnimationIn();

  UILayer _layer;
  std::string _resName;
  std::string name;
  Ref<Node> transform;
  bool isInit = false;
  TaskScope _whileShown;
};

}  // namespace tavinore::inline Framework
