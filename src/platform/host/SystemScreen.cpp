/*
 * Keeps the presented screens as a stack in HostState, the newest last. A dismissed screen loses
 * its view at once but stays in the list until the loop frees it, so a null view is what marks it
 * as gone.
 */
#include "platform/host/SystemScreen.h"

#include "platform/audio/Audio.h"
#include "platform/core/Global.h"
#include "platform/host/HostState.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"

namespace tavinore {

SystemScreen::SystemScreen(std::string name, std::string_view viewPath)
    : _name(std::move(name)), _view(Prefab::Instantiate(viewPath)) {
  _view->SetName(_name);
  _view->SetTouchable(true);
}

SystemScreen::~SystemScreen() {
  if (_view) _view->Destroy();
}

void SystemScreen::Present(std::unique_ptr<SystemScreen> screen) {
  Pointer::Lose();
  InputField::Unfocus();
  Audio::SetSuspended(true);
  // Done before the move below, which leaves screen null.
  screen->_view->SetParentKeepingLocal(Scene::Overlay());
  Global<HostState>().systemScreens.push_back(std::move(screen));
}

std::vector<SystemScreen*> SystemScreen::Presented() {
  std::vector<SystemScreen*> presented;
  for (const auto& screen : Global<HostState>().systemScreens) {
    if (screen->_view) presented.push_back(screen.get());
  }
  return presented;
}

void SystemScreen::Dismiss() {
  if (!_view) return;
  _view->Destroy();
  // This screen no longer counts here, so sound stays suspended only while another is up.
  if (Presented().empty()) Audio::SetSuspended(false);
}

}  // namespace tavinore
