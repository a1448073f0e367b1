#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/BaseInstance.h"
#include "framework/ui/UIBase.h"

namespace tavinore::inline Framework {

enum class LoadViewState { No_Loaded, Loading, Loaded_Show, Loaded_Hide };

// Shows and hides screens by their class, on six layers.
class UIManager : public BaseInstance<UIManager> {
 public:
  void InitSelf();

  // Completes when the screen is shown, not when it closes, with null if it was hidden meanwhile or failed to
  // load. The arguments go to the screen's SetParams. A screen that is shown already stays as it is.
  template <class T, class... Args>
  Task<T*> ShowUI(Args... args) {
    Screen& screen = ScreenOf<T>();
    T* script = static_cast<T*>(screen.script.get());
    co_return co_await Show(&screen, ParamsSetter(script, std::move(args)...)) ? script : nullptr;
  }
  // Shows the screen with arguments that put it in charge of something, such as coins to send flying as it
  // closes. Completes as ShowUI does, with false when the screen never took them, so that the caller is still
  // in charge: it failed or was hidden before, or was shown already. One that took them runs its OnHide.
  template <class T, class... Args>
  Task<bool> Entrust(Args... args) {
    Screen& screen = ScreenOf<T>();
    const auto taken = std::make_shared<bool>(false);
    std::function<void()> setParams = ParamsSetter(static_cast<T*>(screen.script.get()), std::move(args)...);
    co_await Show(&screen, [setParams = std::move(setParams), taken] {
      if (setParams) setParams();
      *taken = true;
    });
    co_return *taken;
  }
  // Hides the screen, or cancels its load.
  template <class T>
  void HideUI() {
    HideUI(NameOf<T>());
  }
  void HideUI(std::string_view name);

  template <class T>
  bool IsViewShow() const {
    return CheckViewState<T>(LoadViewState::Loaded_Show);
  }
  // Shown, or loading to be shown.
  template <class T>
  bool IsViewOpen() const {
    return IsViewShow<T>() || CheckViewState<T>(LoadViewState::Loading);
  }
  template <class T>
  bool CheckViewState(LoadViewState state) const {
    return CheckViewState(NameOf<T>(), state);
  }
  bool CheckViewState(std::string_view name, LoadViewState state) const;
  // Waits for the player to close a screen; does not wait when it is not open.
  template <class T>
  Wait UntilClosed() const {
    return WaitUntil([this] { return !IsViewOpen<T>(); });
  }

  // Null until the screen has been asked for.
  template <class T>
  T* GetUIScript() const {
    const auto screen = _screens.find(NameOf<T>());
    return screen == _screens.end() ? nullptr : static_cast<T*>(screen->second.script.get());
  }
  const Ref<Node>& GetTransByLayerUI(UILayer layer) const;
  // The screens shown on a layer, oldest first.
  const std::vector<UIBase*>& GetScriptListByLayer(UILayer layer) const;
  // Those of every layer, as they are drawn: bottom to top.
  std::vector<UIBase*> ShownScreens() const;
  bool IsViewCanBack(const UIBase& screen) const { return screen.IsShown() && screen.CanBack; }

 private:
  struct Screen {
    std::unique_ptr<UIBase> script;
    LoadViewState state = LoadViewState::No_Loaded;
    int loadNumber = 0;  // Tells a load that has been overtaken from the present one.
  };
  struct Layer {
    Ref<Node> root;
    std::vector<UIBase*> shown;
  };

  template <class T>
  static const std::string& NameOf() {
    static const std::string name = ClassName(typeid(T));
    return name;
  }
  template <class T>
  Screen& ScreenOf() {
    Screen& screen = _screens[NameOf<T>()];
    if (!screen.script) Register(screen, std::make_unique<T>(), NameOf<T>());
    return screen;
  }
  template <class T, class... Args>
  static std::function<void()> ParamsSetter(T* script, Args... args) {
    if constexpr (sizeof...(Args) > 0 || requires { script->SetParams(); }) {
      return [script, args...] { script->SetParams(args...); };
    } else {
      return {};
    }
  }
  static std::string ClassName(const std::type_info& type);
  static void Register(Screen& screen, std::unique_ptr<UIBase> script, const std::string& name);
  Task<bool> Show(Screen* screen, std::function<void()> setParams);
  Task<bool> Load(Screen* screen, std::function<void()> setParams);
  Layer& LayerOf(const UIBase& screen) { return _layers.at(static_cast<std::size_t>(screen.Layer())); }

  std::map<std::string, Screen, std::less<>> _screens;
  std::array<Layer, 6> _layers;
};

}  // namespace tavinore::inline Framework
