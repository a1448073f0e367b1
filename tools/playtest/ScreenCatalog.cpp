#include "playtest/ScreenCatalog.h"

#include "framework/ui/UIManager.h"

namespace tavinore {
namespace {

// The arguments are samples for the screen's SetParams.
template <class Screen, class... Args>
void Show(Args... args) {
  UIManager::Instance().ShowUI<Screen>(std::move(args)...);
}

}  // namespace

// One line a screen, in the order of the alphabet: catalog["UIName"] = [] { Show<UIName>(sample); };
ScreenCatalog MakeScreenCatalog() {
  ScreenCatalog catalog;
  return catalog;
}

}  // namespace tavinore
