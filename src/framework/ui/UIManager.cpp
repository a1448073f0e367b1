/*
 * Keeps one script and one load state for each screen class and moves them between loading, shown
 * and hidden. Show either starts a Load or waits for the one under way; Load prepares the asset,
 * lists the script on its layer, then has UIBase place and show the view. HideUI reverses this,
 * and during a load it only changes the state, which Load notices after its wait. InitSelf has to
 * come before the first show, since it makes the layer roots.
 */
#include "framework/ui/UIManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "framework/resources/ResManager.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace tavinore::inline Framework {

void UIManager::InitSelf() {
  // In the order of UILayer, whose values index _layers.
  constexpr std::array kNames{"Main", "Game", "Normal", "Dialog", "Tip", "Top"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    _layers[i].root = Scene::Canvas()->AddChild(kNames[i]);
    _layers[i].root->SetAnchors({0, 0}, {1, 1});
    _layers[i].root->SetSizeDelta({});
  }
}

std::string UIManager::ClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable.get();
  // "tavinore::UIHome" gives "UIHome". With no colon, npos + 1 wraps to 0 and the whole name
  // stays.
  return name.substr(name.rfind(':') + 1);
}

void UIManager::Register(Screen& screen, std::unique_ptr<UIBase> script, const std::string& name) {
  screen.script = std::move(script);
  screen.script->name = name;
}

Task<bool> UIManager::Show(Screen* screen, std::function<void()> setParams) {
  if (screen->state == LoadViewState::No_Loaded || screen->state == LoadViewState::Loaded_Hide) {
    // A caller that is cancelled must not leave the screen loading for ever.
    co_return co_await Shielded(Load(screen, std::move(setParams)));
  }
  // Passes at once for a shown screen. Either way this caller's setParams is dropped.
  co_await WaitUntil([screen] { return screen->state != LoadViewState::Loading; });
  co_return screen->state == LoadViewState::Loaded_Show;
}

Task<bool> UIManager::Load(Screen* screen, std::function<void()> setParams) {
  UIBase& script = *screen->script;
  const int loadNumber = ++screen->loadNumber;
  screen->state = LoadViewState::Loading;
  try {
    script.OnBeforeLoad();
    if (!script.Root()) co_await Assets::Prepare(script.ResName());
    // If load 1 is hidden while it waits and load 2 begins, load 1 wakes with 1 against 2 and
    // leaves without touching the newer state.
    if (screen->loadNumber != loadNumber || screen->state != LoadViewState::Loading) co_return false;
    const Ref<Node> view = ResManager::Instance().LoadAsset(script.ResName());
    // Shown from here on, so that the screen's own hooks can hide it again.
    screen->state = LoadViewState::Loaded_Show;
    LayerOf(script).shown.push_back(&script);
    script.Place(view, LayerOf(script).root);
    if (setParams) setParams();
    script.Show();
    co_return true;
  } catch (...) {
    Log::Fault("cannot show " + script.Name(), std::current_exception());
    if (screen->loadNumber == loadNumber) HideUI(script.Name());
    co_return false;
  }
}

void UIManager::HideUI(std::string_view name) {
  const auto found = _screens.find(name);
  if (found == _screens.end()) return;
  Screen& screen = found->second;
  // The state changes before Hide runs, so a HideUI from within OnHide returns here instead of
  // hiding twice.
  if (std::exchange(screen.state, LoadViewState::Loaded_Hide) != LoadViewState::Loaded_Show) return;
  std::erase(LayerOf(*screen.script).shown, screen.script.get());
  screen.script->Hide();
}

bool UIManager::CheckViewState(std::string_view name, LoadViewState state) const {
  const auto screen = _screens.find(name);
  return screen != _screens.end() && screen->second.state == state;
}

const Ref<Node>& UIManager::GetTransByLayerUI(UILayer layer) const {
  return _layers.at(static_cast<std::size_t>(layer)).root;
}

const std::vector<UIBase*>& UIManager::GetScriptListByLayer(UILayer layer) const {
  return _layers.at(static_cast<std::size_t>(layer)).shown;
}

std::vector<UIBase*> UIManager::ShownScreens() const {
  std::vector<UIBase*> screens;
  for (const Layer& layer : _layers) {
    const auto first = screens.insert(screens.end(), layer.shown.begin(), layer.shown.end());
    // Sorts just the part this layer added, so lower layers stay in front of higher ones in the
    // list.
    std::sort(first, screens.end(),
              [](UIBase* a, UIBase* b) { return a->Root()->SiblingIndex() < b->Root()->SiblingIndex(); });
  }
  return screens;
}

}  // namespace tavinore::inline Framework
