/*
 * Carries out the moves between screens by awaiting the new screen and then hiding the old ones,
 * so that there is something on view in between. Entering a game first loads that mode's tables
 * and saved state, guarded by one flag per mode. The transitions share no other state and
 * otherwise work through UIManager.
 */
#include "app/flow/SceneManager.h"

#include "engine/DailyGameManager.h"
#include "engine/GameConfigManager.h"
#include "engine/ladder/GameRankManager.h"
#include "framework/ui/UIManager.h"
#include "home/UIHome.h"
#include "normal/UIGame.h"
#include "normal/UIGameResult.h"
#include "platform/host/Host.h"
#include "play/popups/UIGameDie.h"
#include "tree/cards/UIGameMagicTime.h"
#include "tree/game/TreeCardManager.h"
#include "tree/game/TreeGameConfigManager.h"
#include "tree/game/TreeGamePropManager.h"
#include "tree/screen/UITreeGame.h"
#include "tree/ui/UITree.h"
#include "tree/ui/UITreeExpired.h"
#include "tree/ui/UITreeRank.h"
#include "tree/ui/UITreeRule.h"
#include "tree/ui/UITreeTip.h"

namespace tavinore {
namespace {

// Without its tables a mode cannot be played, and its button would do nothing: the player is told instead.
Task<> OrGiveUp(Task<> load) {
  try {
    co_await load;
  } catch (const std::exception& error) {
    Host::Fail(error.what());
    // Thrown on so that the calling loader stops here too: it neither sets up managers without
    // their tables nor marks the mode as loaded.
    throw;
  }
}

}  // namespace

Task<> SceneManager::GoGame(GameMode gameMode) {
  UIManager& ui = UIManager::Instance();
  if (gameMode == GameMode::Normal) {
    co_await LoadNormalGameInfo();
    // If the game screen does not open, the function returns before the hide below and home stays
    // in place.
    if (!co_await ui.ShowUI<UIGame>()) co_return;
  } else if (gameMode == GameMode::Tree) {
    co_await LoadTreeGameInfo();
    if (!co_await ui.ShowUI<UITreeGame>()) co_return;
  }
  ui.HideUI<UIHome>();
}

Task<> SceneManager::GoHome() {
  // Not afterwards with the rest: the home screen may open the tip as it is shown.
  UIManager::Instance().HideUI<UITreeTip>();
  co_await UIManager::Instance().ShowUI<UIHome>();
  // Both groups are hidden whichever screen the player came from, so callers need not say where
  // they were.
  HideAllGameView();
  HideAllTreeView();
}

Task<> SceneManager::HomeToTree() {
  UIManager& ui = UIManager::Instance();
  co_await ui.ShowUI<UITree>();
  // The tree screen goes straight back home when it finds the event closed.
  if (ui.IsViewShow<UITree>()) ui.HideUI<UIHome>();
}

Task<> SceneManager::TreeToHome() {
  UIManager& ui = UIManager::Instance();
  // Home is awaited first; hiding the tree screens before it would leave a gap while it loads.
  co_await ui.ShowUI<UIHome>();
  ui.HideUI<UITree>();
  ui.HideUI<UITreeRank>();
  ui.HideUI<UITreeRule>();
}

Task<> SceneManager::GameToTree(GameMode gameMode) {
  UIManager& ui = UIManager::Instance();
  co_await ui.ShowUI<UITree>();
  // The mode tells which game screen was left, and only that one is hidden.
  if (gameMode == GameMode::Normal) ui.HideUI<UIGame>();
  if (gameMode == GameMode::Tree) ui.HideUI<UITreeGame>();
}

Task<> SceneManager::LoadNormalGameInfo() {
  if (_isNormalLoad) co_return;
  // The tables come before the managers below. A failure leaves by exception with the flag still
  // false, so a later call would try the load again.
  co_await OrGiveUp(GameConfigManager::Instance().InitConfig());
  DailyGameManager::Instance().InitInfo();
  GameRankManager::Instance().InitInfo();
  _isNormalLoad = true;
}

Task<> SceneManager::LoadTreeGameInfo() {
  if (_isTreeLoad) co_return;
  // Follows the same order as the normal mode: tables, then the props and cards, then the flag.
  co_await OrGiveUp(TreeGameConfigManager::Instance().InitConfig());
  TreeGamePropManager::Instance().InitInfo();
  TreeCardManager::Instance().InitInfo();
  _isTreeLoad = true;
}

// Takes the result and game-over popups along with the game screen, so that none is left lying
// over home.
void SceneManager::HideAllGameView() {
  UIManager& ui = UIManager::Instance();
  ui.HideUI<UIGame>();
  ui.HideUI<UIGameResult>();
  ui.HideUI<UIGameDie>();
}

void SceneManager::HideAllTreeView() {
  UIManager& ui = UIManager::Instance();
  ui.HideUI<UITreeGame>();
  ui.HideUI<UIGameMagicTime>();
  ui.HideUI<UITreeExpired>();
  ui.HideUI<UITreeRank>();
  ui.HideUI<UITreeRule>();
}

}  // namespace tavinore
