/*
 * Carries a screen through its life as UIManager drives it. Place puts the view on its layer and
 * sets the screen up, Show runs the hooks and starts the entry animation, and Hide stops what was
 * tied to being shown before it gives the view to the pool. Whether the screen is shown is asked
 * of UIManager by name, so a hook that hides the screen changes the answer for the steps after it.
 */
#include "framework/ui/UIBase.h"

#include "framework/Frameworks.h"
#include "framework/resources/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewExtensions.h"
#include "platform/core/Log.h"

namespace tavinore::inline Framework {
namespace {

constexpr float kPopFrom = 0.3F;
constexpr float kPopOvershoot = 1.1F;
constexpr Seconds kPopGrow = 200ms;
constexpr Seconds kPopSettle = 100ms;

}  // namespace

bool UIBase::IsShown() const {
  return UIManager::Instance().CheckViewState(name, LoadViewState::Loaded_Show);
}

void UIBase::RunWhileShown(Task<> task) {
  _whileShown.Start(std::move(task));
  // A task started on a hidden screen, or one that hides it at once, has missed the cancel in
  // Hide.
  if (!IsShown()) _whileShown.Cancel();
}

void UIBase::Destroy() {
  OnHideSelf();
  if (!transform) return;
  PoolManager::Instance().DestroyObject(transform);
  EventManager::Instance().UnRegisterHandler(this);
  isInit = false;
  OnDestory();
}

void UIBase::OnHideSelf() {
  UIManager::Instance().HideUI(name);
}

void UIBase::EnableUpdate() {
  MonoManager::Instance().AddUpdateListener(this, [this](float seconds) { OnUpdate(seconds); });
}

void UIBase::UnEnableUpdate() {
  MonoManager::Instance().RemoveUpdateListener(this);
}

void UIBase::Place(const Ref<Node>& view, const Ref<Node>& layerRoot) {
  transform = view;
  TransformExtension::Reset(view, layerRoot);
  view->SetAnchoredPosition({});
  view->SetSizeDelta({});
  if (isInit) return;
  InitFindChildren();
  OnInit();
  Listen(Events::Language_Change, [this] { RefreshText(); });
  // Set last, so that a set-up that throws is run again on the next show.
  isInit = true;
}

void UIBase::Show() {
  OnShow();
  RefreshText();
  OnAfterLoad();
  if (IsShown()) RunWhileShown(AnimationIn());
}

void UIBase::Hide() {
  _whileShown.Cancel();
  EventManager::Instance().UnRegisterHandler(&_whileShown);
  UnEnableUpdate();
  // The view leaves first: the hook may show the screen again.
  PoolManager::Instance().PushObject(_resName, transform);
  // Without a finished set-up the fields may be unbound, so OnHide is skipped.
  if (isInit) Log::Guarded(name, [this] { OnHide(); });
}

Task<> UIBase::AnimationIn() {
  if (_layer == UILayer::Dialog && NeedAnimationIn) {
    const Ref<Node> root = transform->TryFind("root");
    if (!root) co_return;
    root->Scale(kPopOvershoot, kPopGrow).From(kPopFrom).Then(1, kPopSettle);
    // 200 ms of growing from 0.3 to 1.1 and 100 ms of settling at 1 make 300 ms.
    co_await Delay(kPopGrow + kPopSettle);
  }
  OnAnimationShow();
}

}  // namespace tavinore::inline Framework
