/*
 * Checks for a back press on each update and hands it to one screen that can go back.
 */
#include "framework/ui/BackManager.h"

#include "framework/Frameworks.h"
#include "framework/ui/UIManager.h"
#include "platform/host/Host.h"

namespace tavinore::inline Framework {

void BackManager::Init(std::function<bool()> isBlocked) {
  _isBlocked = std::move(isBlocked);
  MonoManager::Instance().AddUpdateListener(this, [this](float) {
    if (Host::BackPressed()) Back();
  });
}

void BackManager::Back() {
  if (_isBlocked && _isBlocked()) return;
  const UIManager& ui = UIManager::Instance();
  // Layers are searched in this order, and each from its last screen to its first.
  for (const UILayer layer : {UILayer::Tip, UILayer::Dialog, UILayer::Normal, UILayer::Game}) {
    const auto& screens = ui.GetScriptListByLayer(layer);
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
      if (!ui.IsViewCanBack(**screen)) continue;
      (*screen)->Back();
      // One press reaches one screen, and the list is not touched again after that screen's Back,
      // which might change it.
      return;
    }
  }
}

}  // namespace tavinore::inline Framework
