#include "app/flow/SceneManager.h"

#include "framework/ui/UIManager.h"

namespace tavinore {

Task<> SceneManager::GoGame(GameMode /*gameMode*/) {
  co_return;
}

Task<> SceneManager::GoHome() {
  HideAllGameView();
  HideAllTreeView();
  co_return;
}

Task<> SceneManager::HomeToTree() {
  co_return;
}

Task<> SceneManager::TreeToHome() {
  co_return;
}

Task<> SceneManager::GameToTree(GameMode /*gameMode*/) {
  co_return;
}

void SceneManager::HideAllGameView() {}

void SceneManager::HideAllTreeView() {}

}  // namespace tavinore
